// The light-flare editor's hover round trip: a preset group of three
// elements attached to the server's root, the blocking preview render, and
// the preset removed again, over the rocket photo at 1, 4 and 12
// megapixels; at full resolution and at the low resolution of a 1920 x 1080
// fitted view. The LOWREZ runs report full / low as "full_over_lowrez".
#include "BenchServer.h"
#include "BenchSizes.h"
#include "NLFRegistration.h"
#include "NLFResources.h"
#include "TImpServer.h"
#include "TNodeRootWithAdjust.h"
#include "TSMat.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

std::map<int64_t, double> g_fullSeconds; // per round trip, by megapixels

TImpServer* server()
{
    return zvbench::sharedServer([] {
        nlfInitResources();
        NLF::registerNodeClasses("NLightFlareBench");
    });
}

TSMat photoOf(int64_t mp)
{
    const QSize size = megapixels(mp);
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::resize(bgr, bgr, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_AREA);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    rgb.convertTo(rgb, CV_16UC3, 257);
    return TSMat(rgb, 7100 + int(mp));
}

QVariantMap threeElementGroup()
{
    QVariantList elements;
    for (const char* name : {"V2GlowDiscFading", "V2GlowRing", "V2NorthStar"})
        elements.append(QVariantMap{{"className", name}});
    return {{"className", "V2GroupRelativeToOnePxl"}, {"_children_", elements}};
}

double hoverRoundTrips(benchmark::State& state, int mode)
{
    TNodeRootWithAdjust* root = server()->rootNode();
    root->setInput(photoOf(state.range(0)));
    const QSize canvas = root->canvasSize();
    root->setLowrezScale(0.95 * std::min(1920.0 / canvas.width(), 1080.0 / canvas.height()));
    root->setProcMode(mode);
    const QVariantMap preset = threeElementGroup();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int uid = root->attachPreset(preset);
        root->blockAndUpdateFbo();
        root->removePreset(uid);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return seconds / std::max<double>(1, double(state.iterations()));
}

void BM_HoverRoundTripFull(benchmark::State& state)
{
    g_fullSeconds[state.range(0)] = hoverRoundTrips(state, TImproc::FULL);
}

void BM_HoverRoundTripLowrez(benchmark::State& state)
{
    const double lowrez = hoverRoundTrips(state, TImproc::LOWREZ);
    const auto full = g_fullSeconds.find(state.range(0));
    if (full != g_fullSeconds.end() && lowrez > 0)
        state.counters["full_over_lowrez"] = full->second / lowrez;
}

} // namespace

BENCHMARK(BM_HoverRoundTripFull)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverRoundTripLowrez)->Arg(1)->Arg(4)->Arg(12)->Unit(benchmark::kMillisecond);
