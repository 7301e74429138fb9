// The apply history over a long editing run at full resolution: 40 Applies of
// an 8000 x 6000 result (three 16-bit channels, as an Apply hands it back),
// then every Undo back to the opened image. Counters: the time per push and
// per step back, the peak resident memory after the first push and at the
// end, and how far the end lies above the first (the goal: at most 1 GB).
#include "ResidentMemory.h"
#include "TApplyHistory.h"
#include "TUid.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int pushes = 40;

TSMat appliedResult(int step)
{
    cv::Mat pixels(6000, 8000, CV_16UC3, cv::Scalar(step * 1000, 30000, 65535 - step * 1000));
    return TSMat(pixels, TUid().uid(), 1.f, QStringLiteral("applied"));
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_PushThenUndoAll(benchmark::State& state)
{
    for (auto _ : state) {
        zvtest::resetPeakResident();
        TApplyHistory history;
        double pushMs = 0;
        double peakAfterFirst = 0;
        for (int step = 0; step < pushes; ++step) {
            TSMat result = appliedResult(step);
            const auto start = std::chrono::steady_clock::now();
            history.push(result, QStringLiteral("applied"));
            pushMs += msSince(start);
            result = TSMat(); // the history's reference is the last one, as after an Apply
            if (step == 0)
                peakAfterFirst = zvtest::statusMB("VmHWM");
        }
        double stepMs = 0;
        double slowestStepMs = 0;
        int steps = 0;
        while (history.canBackward()) {
            const auto start = std::chrono::steady_clock::now();
            history.backward();
            const double ms = msSince(start);
            stepMs += ms;
            slowestStepMs = std::max(slowestStepMs, ms);
            ++steps;
        }
        const double peak = zvtest::statusMB("VmHWM");
        state.counters["push_ms"] = pushMs / pushes;
        state.counters["step_ms"] = stepMs / std::max(steps, 1);
        state.counters["slowest_step_ms"] = slowestStepMs;
        state.counters["peak_first_MB"] = peakAfterFirst;
        state.counters["peak_MB"] = peak;
        state.counters["peak_above_first_MB"] = peak - peakAfterFirst;
    }
}

} // namespace

BENCHMARK(BM_PushThenUndoAll)->Iterations(1)->Unit(benchmark::kMillisecond);
