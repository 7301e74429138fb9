// A full painterly run through the image server (preview and output mode) of
// a 1, 4 and 12 megapixel photo, and the run after a smudge-only change, in
// which the three cached stages hit: reported as times and, for the smudge
// run, as the ratio to the full paint of the same image ("ratio_to_full").
// Then one paint per smudge size: the default, the slider's end and far beyond.
#include "GLTestContext.h"
#include "Imagecore.h"
#include "TEFactory.h"
#include "TImpServer.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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

// The photo at about megapixels x 10^6 pixels, 4:3.
cv::Mat photo(int megapixels)
{
    cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    cv::resize(rgb, rgb, cv::Size(width, width * 3 / 4), 0, 0, cv::INTER_LINEAR);
    return rgb;
}

// One request, timed from the call to its end (seconds).
double runOnce(TVelarte& effect, bool outputMode)
{
    int done = 0;
    const QMetaObject::Connection counting = QObject::connect(&effect, &TEffect::procDone, [&] { ++done; });
    QElapsedTimer timer;
    timer.start();
    if (outputMode)
        effect.procOutput("bench");
    else
        effect.procPreview(true);
    const bool finished = waitFor([&] { return done > 0; }, 600000);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    QObject::disconnect(counting);
    return finished ? seconds : -1.0;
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

void sizes(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 4, 12})
        for (int mode : {0, 1})
            b->Args({mp, mode});
    b->ArgNames({"MP", "output"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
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

// Its own main, not the shared bench main: the benchmarks need the image
// server's thread running throughout and Imagecore::shutDown() before the
// application object goes.
int main(int argc, char** argv)
{
    zvtest::useCoreProfileByDefault();
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    Imagecore::init(QDir::tempPath() + "/velarte-bench-shared", QUrl(), QStringLiteral(VELARTE_RESOURCE_DIR));
    TEFactory::registerClass("TVelarte", createTVelarte, createTVelarteWorker, {}, false);
    TImpServer server;
    server.componentComplete();
    if (!waitFor([&] { return server.isReady(); }, 30000)) {
        fprintf(stderr, "bench_velarte_paint: the image server did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Imagecore::shutDown();
    return 0;
}
