// The adjust effect through the image server (preview and output mode) on a
// 1, 4 and 12 megapixel photo with denoising, tones and colours at work, and
// the render after a saturation-only change, in which the denoise and tone
// steps come from the cache: times and, for the rerun, the ratio to the full
// render of the same image ("ratio_to_full").
#include "EffectBench.h"
#include "TAdjust.h"
#include "TAdjustWorker.h"
#include "TEFactory.h"
#include "TUid.h"

namespace {

using zvbench::photo;
using zvbench::sizes;

constexpr int kTimeoutMs = 1200000;

void configure(TAdjust& effect)
{
    effect.setdenoiseY(0.6f);
    effect.setdenoiseColor(0.3f);
    effect.setdenoiseDeblur(0.4f);
    effect.setbrightness(0.2f);
    effect.setclarity(0.4f);
    effect.setshadow(0.3f);
    effect.settemperature(0.2f);
}

void BM_AdjustFull(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    TAdjust effect;
    effect.setPreviewerUid(4361);
    configure(effect);
    zvbench::timeRequests(state, effect, state.range(1) == 1, kTimeoutMs, [&] {
        effect.setInput(TSMat(image, TUid().uid())); // a new input: every step runs
    });
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_AdjustSaturationOnlyRerun(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    const bool outputMode = state.range(1) == 1;
    TAdjust effect;
    effect.setPreviewerUid(4362);
    configure(effect);
    effect.setInput(TSMat(image, TUid().uid()));
    const double full = zvbench::runOnce(effect, outputMode, kTimeoutMs);
    float saturation = 0.f;
    const double mean = zvbench::timeRequests(state, effect, outputMode, kTimeoutMs,
                                              [&] { effect.setsaturation(saturation += 0.05f); });
    zvbench::reportRatioToFull(state, "full_render_s", full, mean);
}

BENCHMARK(BM_AdjustFull)->Apply(sizes);
BENCHMARK(BM_AdjustSaturationOnlyRerun)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_tunefx", QString(), [] {
        TEFactory::registerClass("TAdjust", createTAdjust, createTAdjustWorker, {}, false);
    });
}
