// The channel-separated guided filter, self-guided, beside OpenCV's guided
// filter on the CPU (three channels, one at a time, as ours works), at 1, 4
// and 12 megapixels with the radius a texture layer asks for: (W + H) / 40 + 2
// (177 at 12 MP).
#include "BenchSizes.h"
#include "GLGuidedChSeparated.h"
#include "GLProg.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <benchmark/benchmark.h>
#include <opencv2/ximgproc.hpp>

namespace {

int layerRadius(const QSize& size)
{
    return int((size.width() + size.height()) * 0.5f * 0.05f + 2.f);
}

cv::Mat noise(const QSize& size)
{
    cv::Mat image(size.height(), size.width(), CV_32FC3);
    cv::randu(image, 0.f, 1.f);
    return image;
}

void BM_GuidedChSeparated(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    const TSFbo guide(noise(size), GL_RGBA16F);
    GLGuidedChSeparated filter;
    filter.setup(guide, TSFbo());
    filter.proc(layerRadius(size), 0.1f); // compiles the programs outside the timing
    for (auto _ : state) {
        const TSFbo out = filter.proc(layerRadius(size), 0.1f);
        GLProg::funcs()->glFinish();
        benchmark::DoNotOptimize(out.texture());
    }
    state.counters["radius"] = layerRadius(size);
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

void BM_OpenCvGuidedFilter(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    cv::Mat channels[3];
    cv::split(noise(size), channels);
    cv::Mat out;
    for (auto _ : state) {
        for (const cv::Mat& channel : channels)
            cv::ximgproc::guidedFilter(channel, channel, out, layerRadius(size), 0.01);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["radius"] = layerRadius(size);
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

} // namespace

BENCHMARK(BM_GuidedChSeparated)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvGuidedFilter)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
