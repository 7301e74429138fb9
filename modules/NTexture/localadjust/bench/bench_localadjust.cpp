// The overlay layers' local-adjust filter beside the GPU library's local
// Laplacian filter (both with 0.5 on all four amounts) on 1, 4 and 12
// megapixel luminance images (4:3), and OpenCV's detail enhancement on the
// colour image of the same size; wall time, since the GPU work is
// asynchronous.
#include "GLLocalAdjustFilter.h"
#include "local_laplacian_filter/LocalLaplacianFilter.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>

namespace {

cv::Mat noise(int megapixels, int type)
{
    const double pixels = double(megapixels) * 1e6;
    const int w = int(std::sqrt(pixels * 4.0 / 3.0));
    cv::Mat m(int(pixels / w), w, type);
    cv::RNG(7).fill(m, cv::RNG::UNIFORM, 0.0, type == CV_8UC3 ? 255.0 : 1.0);
    return m;
}

void finish()
{
    QOpenGLContext::currentContext()->functions()->glFinish();
}

void BM_LocalAdjustFilter(benchmark::State& state)
{
    TSFbo in(noise(int(state.range(0)), CV_32F), GL_R16F);
    TSFbo out(in.size(), GL_R16F);
    GLLocalAdjustFilter filter;
    filter.setup(0.5f, 0.5f, 0.5f, 0.5f);
    for (auto _ : state) {
        filter.proc(in, out);
        finish();
    }
}

void BM_LibraryLocalLaplacian(benchmark::State& state)
{
    TSFbo in(noise(int(state.range(0)), CV_32F), GL_R16F);
    TSFbo out(in.size(), GL_R16F);
    zanther::image_processing::algorithms::opengl::LocalLaplacianFilter filter;
    filter.setupCurve(0.5f, 0.5f, 0.5f, 0.5f);
    for (auto _ : state) {
        filter.proc(in, out);
        finish();
    }
}

void BM_CvDetailEnhance(benchmark::State& state)
{
    const cv::Mat in = noise(int(state.range(0)), CV_8UC3);
    cv::Mat out;
    for (auto _ : state)
        cv::detailEnhance(in, out);
}

} // namespace

BENCHMARK(BM_LocalAdjustFilter)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LibraryLocalLaplacian)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvDetailEnhance)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
