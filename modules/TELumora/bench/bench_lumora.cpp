// A full luminous-edge render through the image server (preview and output
// mode) of a 1, 4 and 12 megapixel photo (the 12 MP preview works at half
// size, outputs always at full size), and the render after a hue-only change,
// in which the three cached stages hit: reported as times and, for the hue
// run, as the ratio to the mean of warm full renders of the same image
// ("ratio_to_full"). Full renders at full size also time OpenCV's
// stylisation (defaults) once on the same photo in the same run and report
// "stylization_over_lumora", its time over the mean render time. Beside them,
// OpenCV's stylisation and bright-edge filters on their own.
#include "EffectBench.h"
#include "TEFactory.h"
#include "TLumora.h"
#include "TLumoraWorker.h"
#include "TUid.h"

#include <map>
#include <opencv2/photo.hpp>
#include <opencv2/ximgproc/brightedges.hpp>

namespace {

using zvbench::photo;
using zvbench::sizes;

// Every stage at work: base detail, both stroke stages with one-sided flow,
// final sharpening, colour, vignette and smudge.
void configure(TLumora& effect)
{
    effect.setsbasesharpness(0.3f);
    effect.setsradius(0.5f);
    effect.setssharpness(0.5f);
    effect.setsscarify(0.5f);
    effect.setsradius1(0.3f);
    effect.setssharpness1(0.4f);
    effect.setpostsharpness(0.2f);
    effect.setvignette_midpoint(0.5f);
    effect.setsmudgesize(0.2f);
}

constexpr int kTimeoutMs = 1200000;

// cv::stylization at its defaults on image, timed once per image size.
double stylizationSeconds(const cv::Mat& image)
{
    static std::map<size_t, double> measured; // by pixel count
    if (!measured.count(image.total())) {
        cv::Mat out;
        QElapsedTimer timer;
        timer.start();
        cv::stylization(image, out);
        measured[image.total()] = timer.nsecsElapsed() * 1e-9;
    }
    return measured[image.total()];
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void BM_LumoraFull(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    TLumora effect;
    effect.setPreviewerUid(4342);
    configure(effect);
    const bool outputMode = state.range(1) == 1;
    const double mean = zvbench::timeRequests(state, effect, outputMode, kTimeoutMs, [&] {
        effect.setInput(TSMat(image, TUid().uid())); // a new input: every stage runs
    });
    state.counters["megapixels"] = double(image.total()) * 1e-6;
    zvbench::comparePeer(state, image, outputMode, "stylization", "lumora", [&] { return stylizationSeconds(image); },
                         mean);
}

void BM_LumoraHueOnlyRerun(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    const bool outputMode = state.range(1) == 1;
    TLumora effect;
    effect.setPreviewerUid(4343);
    configure(effect);
    const double full = zvbench::meanWarmFullRun(effect, image, outputMode, 3, kTimeoutMs);
    float hue = 0.f;
    const double mean =
        zvbench::timeRequests(state, effect, outputMode, kTimeoutMs, [&] { effect.sethsl_hue_red(hue += 0.05f); });
    zvbench::reportRatioToFull(state, "full_render_s", full, mean);
}

// The same photos through OpenCV's CPU filters, for comparison.
void BM_CvStylization(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    cv::Mat out;
    for (auto _ : state)
        cv::stylization(image, out);
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_CvBrightEdges(benchmark::State& state)
{
    cv::Mat image = photo(int(state.range(0)));
    cv::Mat out;
    for (auto _ : state)
        cv::ximgproc::BrightEdges(image, out);
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void cpuSizes(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 4, 12})
        b->Arg(mp);
    b->ArgName("MP")->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_LumoraFull)->Apply(sizes);
BENCHMARK(BM_LumoraHueOnlyRerun)->Apply(sizes);
BENCHMARK(BM_CvStylization)->Apply(cpuSizes);
BENCHMARK(BM_CvBrightEdges)->Apply(cpuSizes);

} // namespace

int main(int argc, char** argv)
{
    return zvbench::runWithServer(argc, argv, "bench_lumora", QString(), [] {
        TEFactory::registerClass("TLumora", createTLumora, createTLumoraWorker, {}, false);
    });
}
