// One plane read from and written to the stand-in host, at 8 and 16 bits and
// 1, 4 and 12 megapixels, beside cv::Mat::convertTo of the same plane.
#include "FilterGlobals.h"
#include "FilterHostStandIn.h"
#include "IPCParams.h"
#include "PlaneExchange.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <cmath>
#include <vector>

namespace {

struct PlaneSize
{
    int width;
    int height;
};

// A 4:3 image of about `megapixels`.
PlaneSize sizeOf(int64_t megapixels)
{
    // For 12 megapixels the width is sqrt(16000000) = 4000 and the height 3000. For 1 megapixel,
    // 1154.7 rounds to 1155 and the height is cut to 865, so the area falls slightly short.
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    return {width, int(megapixels * 1000000 / width)};
}

// Holds everything one measurement needs. The initialisers build on each other, so size and
// sixteen must stay declared before host, and rowBytes before plane.
struct PlaneBench
{
    // The first argument is megapixels, the second the depth flag. Modes 10 and 1 are the 16-bit
    // and 8-bit grey modes, matching the one-plane image.
    PlaneBench(const benchmark::State& state)
        : size(sizeOf(state.range(0)))
        , sixteen(state.range(1) != 0)
        , host(HostImage::pattern(size.width, size.height, 1, sixteen), sixteen ? 10 : 1)
        , rowBytes(ipcRowBytes(size.width))
        , plane(size_t(rowBytes) * size.height, 0xFF)
    {
        // The plane routines find the host through these globals, so this object has to outlive
        // the measured calls.
        gFilterRecord = &host.record();
        gResult = &result;
    }
    // Counts host bytes, one or two per sample, as BM_convertTo does, so the rates can be
    // compared.
    void setBytes(benchmark::State& state) const
    {
        state.SetBytesProcessed(int64_t(state.iterations()) * size.width * size.height * (sixteen ? 2 : 1));
    }

    PlaneSize size;
    bool sixteen;
    FilterHostStandIn host;
    int32_t rowBytes;
    std::vector<unsigned char> plane;
    int16_t result = 0;
};

void BM_getPlane(benchmark::State& state)
{
    PlaneBench b(state);
    // The setup above stays outside the timed loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(getPlane(0, b.plane.data(), b.rowBytes));
    b.setBytes(state);
}

void BM_savePlane(benchmark::State& state)
{
    // The plane is filled with 0xFF bytes, so each sample is 65535, above 32768, and is converted
    // to 0.
    PlaneBench b(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(savePlane(0, b.plane.data(), b.rowBytes));
    b.setBytes(state);
}

void BM_convertTo(benchmark::State& state)
{
    const PlaneSize size = sizeOf(state.range(0));
    const bool sixteen = state.range(1) != 0;
    const cv::Mat in(size.height, size.width, sixteen ? CV_16UC1 : CV_8UC1, cv::Scalar(100));
    cv::Mat out;
    for (auto _ : state) {
        // The factor 128 equals the shift by 7 in hostToShared8; at 16 bits the values pass
        // unchanged.
        in.convertTo(out, CV_16UC1, sixteen ? 1.0 : 128.0);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size.width * size.height * (sixteen ? 2 : 1));
}

void planeArgs(benchmark::internal::Benchmark* bench)
{
    // Gives six runs per benchmark, in the argument order that range(0) and range(1) expect.
    for (int64_t megapixels : {1, 4, 12})
        for (int64_t sixteen : {0, 1})
            bench->Args({megapixels, sixteen});
    bench->ArgNames({"MP", "16bit"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_getPlane)->Apply(planeArgs);
BENCHMARK(BM_savePlane)->Apply(planeArgs);
BENCHMARK(BM_convertTo)->Apply(planeArgs);
