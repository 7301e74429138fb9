// The alpha weighting of a cut-out's colour (done once per input of an
// effect, on every render of a node tree) at 1, 4 and 12 megapixels, 16-bit.
#include "BenchSizes.h"
#include "CutOutColour.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CutOutColour(benchmark::State& state)
{
    const QSize size = megapixels(state.range(0));
    cv::Mat cutOut(size.height(), size.width(), CV_16UC4, cv::Scalar(50000, 40000, 30000, 65535));
    cv::Mat alpha(cutOut.size(), CV_16UC1, cv::Scalar(0));
    cv::circle(alpha, {size.width() / 2, size.height() / 2}, size.height() / 3, cv::Scalar(65535), -1);
    cv::GaussianBlur(alpha, alpha, cv::Size(31, 31), 0);
    cv::insertChannel(alpha, cutOut, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(CutOutColour::filled(cutOut).data);
    state.SetItemsProcessed(state.iterations() * int64_t(size.width()) * size.height());
}

} // namespace

BENCHMARK(BM_CutOutColour)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
