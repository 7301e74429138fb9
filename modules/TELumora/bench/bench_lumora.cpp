// A full luminous-edge render through the image server (preview and output
// mode) of a 1, 4 and 12 megapixel photo (12 MP works at half size), and the
// render after a hue-only change, in which the three cached stages hit:
// reported as times and, for the hue run, as the ratio to the full render of
// the same image ("ratio_to_full"). Beside them, OpenCV's stylisation and
// bright-edge filters on the same photos.
#include "GLTestContext.h"
#include "Imagecore.h"
#include "TEFactory.h"
#include "TImpServer.h"
#include "TLumora.h"
#include "TLumoraWorker.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/ximgproc/brightedges.hpp>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

bool waitFor(const std::function<bool()>& condition, int msec)
{
    QDeadlineTimer deadline(msec);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The photo at about megapixels x 10^6 pixels, 4:3, as 8-bit RGB.
cv::Mat photo(int megapixels)
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    cv::resize(rgb, rgb, cv::Size(width, width * 3 / 4), 0, 0, cv::INTER_LINEAR);
    return rgb;
}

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

// One request, timed from the call to its end (seconds).
double runOnce(TLumora& effect, bool outputMode)
{
    int done = 0;
    const QMetaObject::Connection counting = QObject::connect(&effect, &TEffect::procDone, [&] { ++done; });
    QElapsedTimer timer;
    timer.start();
    if (outputMode)
        effect.procOutput("bench");
    else
        effect.procPreview(true);
    const bool finished = waitFor([&] { return done > 0; }, 1200000);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    QObject::disconnect(counting);
    return finished ? seconds : -1.0;
}

// range(0): megapixels, range(1): 1 output, 0 preview.
void BM_LumoraFull(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    TLumora effect;
    effect.setPreviewerUid(4342);
    configure(effect);
    for (auto _ : state) {
        effect.setInput(TSMat(image, TUid().uid())); // a new input: every stage runs
        const double seconds = runOnce(effect, state.range(1) == 1);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["megapixels"] = double(image.total()) * 1e-6;
}

void BM_LumoraHueOnlyRerun(benchmark::State& state)
{
    const cv::Mat image = photo(int(state.range(0)));
    const bool outputMode = state.range(1) == 1;
    TLumora effect;
    effect.setPreviewerUid(4343);
    configure(effect);
    effect.setInput(TSMat(image, TUid().uid()));
    const double full = runOnce(effect, outputMode);
    float hue = 0.f;
    double total = 0;
    for (auto _ : state) {
        effect.sethsl_hue_red(hue += 0.05f);
        const double seconds = runOnce(effect, outputMode);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["full_render_s"] = full;
    state.counters["ratio_to_full"] = full > 0 ? total / double(state.iterations()) / full : 0.0;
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

void sizes(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 4, 12})
        for (int mode : {0, 1})
            b->Args({mp, mode});
    b->ArgNames({"MP", "output"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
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

// Its own main, not the shared bench main: the benchmarks need the image
// server's thread running throughout and Imagecore::shutDown() before the
// application object goes.
int main(int argc, char** argv)
{
    zvtest::useCoreProfileByDefault();
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    Imagecore::init(QDir::tempPath() + "/lumora-bench-shared", QUrl(), QString());
    TEFactory::registerClass("TLumora", createTLumora, createTLumoraWorker, {}, false);
    TImpServer server;
    server.componentComplete();
    if (!waitFor([&] { return server.isReady(); }, 30000)) {
        fprintf(stderr, "bench_lumora: the image server did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Imagecore::shutDown();
    return 0;
}
