// CPU parts of the painterly engine: stroke placement on the preprocessing's
// largest map (2048 on the long side) and the bilateral grid.
#include "AIS.h"
#include "TBLGrid.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

cv::Mat photo(int code, int side)
{
    cv::Mat image = cv::imread(std::string(ZV_TESTDATA_DIR) + "/astronaut.png", cv::IMREAD_COLOR);
    cv::Mat converted;
    cv::cvtColor(image, converted, code);
    cv::resize(converted, converted, cv::Size(side, side), 0, 0, cv::INTER_LINEAR);
    return converted;
}

// Density levels 0, 1, 2 of the painter pass.
void BM_DrawStroke(benchmark::State& state)
{
    cv::Mat map = photo(cv::COLOR_BGR2GRAY, int(state.range(0)));
    const int quota = int(state.range(1));
    for (auto _ : state) {
        Sampling::GenStroke::drawStroke(map, quota, map.size());
        benchmark::DoNotOptimize(Sampling::GenStroke::points.data());
    }
    state.counters["strokes"] = double(Sampling::GenStroke::points.size());
}
BENCHMARK(BM_DrawStroke)->Args({1024, 512})->Args({2048, 1536})->Args({2048, 512})->Args({2048, 170})
    ->Unit(benchmark::kMillisecond);

void BM_BilateralGrid(benchmark::State& state)
{
    const cv::Mat image = photo(cv::COLOR_BGR2RGBA, int(state.range(0)));
    for (auto _ : state) {
        TBLGrid grid(image, 0.1f, 0.1f, 5, 5, 5);
        benchmark::DoNotOptimize(grid.cell(0, 0, 0));
    }
}
BENCHMARK(BM_BilateralGrid)->Arg(2048)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
