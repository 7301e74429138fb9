// The local Laplacian filter on 1, 4 and 12 megapixel luminance images (4:3),
// curve 0.5 on all four amplitudes; wall time, since the work is on the GPU.
#include "local_laplacian_filter/LocalLaplacianFilter.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <benchmark/benchmark.h>
#include <cmath>
#include <opencv2/core.hpp>

using zanther::image_processing::algorithms::opengl::LocalLaplacianFilter;

static void BM_LocalLaplacian(benchmark::State& state)
{
    const double pixels = double(state.range(0)) * 1e6;
    const int w = int(std::sqrt(pixels * 4.0 / 3.0));
    const int h = int(pixels / w);
    cv::Mat y(h, w, CV_32F);
    cv::RNG(7).fill(y, cv::RNG::UNIFORM, 0.0, 1.0);
    TSFbo in(y, GL_R16F);
    TSFbo out(in.size(), GL_R16F);
    LocalLaplacianFilter filter;
    filter.setupCurve(0.5f, 0.5f, 0.5f, 0.5f);
    for (auto _ : state) {
        filter.proc(in, out);
        QOpenGLContext::currentContext()->functions()->glFinish();
    }
    state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LocalLaplacian)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
