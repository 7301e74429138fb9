// An empty Ray Group's pass (working buffer, sprite map, linear-light add)
// over a photo at 1, 4 and 12 megapixels; the library's whole-image Gaussian
// at sigma 5 and 20 beside OpenCV's on the same image.
#include "BenchSizes.h"
#include "GGroupOnRay.h"
#include "GLProg.h"
#include "GpuTestSupport.h"
#include "LightFlare.h"
#include "NLFResources.h"
#include "TNodeWorker.h"
#include "TSFbo.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <opencv2/imgproc.hpp>

namespace {

cv::Mat photoOf(int mp)
{
    const QSize size = megapixels(mp);
    cv::Mat resized;
    cv::resize(gputest::photo("coffee.png", 4), resized, cv::Size(size.width(), size.height()));
    return resized;
}

void BM_EmptyRayGroup(benchmark::State& state)
{
    nlfInitResources();
    GGroupOnRay group;
    std::unique_ptr<TNodeWorker> worker(static_cast<TNodeWorker*>(group.createImproc()));
    worker->takeParams(group.params());
    const TSFbo in(photoOf(int(state.range(0))), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo out = in;
        QList<const TNodeWorker*> workers;
        worker->proc(in, out, workers);
        GLProg::funcs()->glFinish();
    }
}

void BM_FlareGaussian(benchmark::State& state)
{
    nlfInitResources();
    const TSFbo source(photoOf(4), GL_RGBA16F);
    for (auto _ : state) {
        TSFbo image = source;
        LightFlare::globalGaussianBlur(image, float(state.range(0)));
        GLProg::funcs()->glFinish();
    }
}

void BM_OpenCvGaussian(benchmark::State& state)
{
    const cv::Mat image = photoOf(4);
    cv::Mat out;
    for (auto _ : state)
        cv::GaussianBlur(image, out, cv::Size(), double(state.range(0)));
}

} // namespace

BENCHMARK(BM_EmptyRayGroup)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlareGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvGaussian)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
