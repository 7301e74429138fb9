// A full painterly run through the image server (preview and output mode) of
// a 1, 4 and 12 megapixel photo, and the run after a smudge-only change, in
// which the three cached stages hit: reported as times and, for the smudge
// run, as the ratio to the full paint of the same image ("ratio_to_full").
// Then one paint per smudge size: the default, the slider's end and far beyond.
#include "EffectBench.h"
#include "TEFactory.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

namespace {

using zvbench::photo;
using zvbench::sizes;

double runOnce(TVelarte& effect, bool outputMode)
{
    return zvbench::runOnce(effect, outputMode, 600000);
}

// Every iteration a new input, so every stage runs.
void timeFullPaints(benchmark::State& state, TVelarte& effect, const cv::Mat& image, bool outputMode)
{
    for (auto _ : state) {
        effect.setInput(TSMat(image, TUid().uid()));
        const double seconds = runOnce(effect, outputMode);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void BM_FullPaint(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    TVelarte effect;
    effect.setPreviewerUid(4242);
    timeFullPaints(state, effect, image, state.range(1) == 1);
}

// A 2 megapixel output with the smudge size at 0 (the default), 1 (the
// slider's end) and 10^6 (what a shared preset may hold): the worker's bound
// keeps the last about as long as the second.
void BM_PaintBySmudgeSize(benchmark::State& state)
{
    const cv::Mat image = photo(2);
    TVelarte effect;
    effect.setstroke_smudgesize(float(state.range(0)));
    timeFullPaints(state, effect, image, true);
}

void BM_SmudgeOnlyRerun(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    const bool outputMode = state.range(1) == 1;
    TVelarte effect;
    effect.setPreviewerUid(4243);
    effect.setInput(TSMat(image, TUid().uid()));
    const double full = runOnce(effect, outputMode);
    float smudge = 0.1f;
    double total = 0;
    for (auto _ : state) {
        effect.setstroke_smudgesize(smudge += 0.05f);
        const double seconds = runOnce(effect, outputMode);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["full_paint_s"] = full;
    state.counters["ratio_to_full"] = full > 0 ? total / double(state.iterations()) / full : 0.0;
}

BENCHMARK(BM_FullPaint)->Apply(sizes);
BENCHMARK(BM_SmudgeOnlyRerun)->Apply(sizes);
BENCHMARK(BM_PaintBySmudgeSize)
    ->Arg(0)
    ->Arg(1)
    ->Arg(1000000)
    ->ArgName("smudge")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_velarte_paint", QStringLiteral(VELARTE_RESOURCE_DIR), [] {
        TEFactory::registerClass("TVelarte", createTVelarte, createTVelarteWorker, {}, false);
    });
}
