#pragma once

// What the effect benchmarks share: a quiet log, waiting with events, a
// test photo at a given size, one timed request, the mean of warm full runs,
// the timed requests of a run and a rerun's ratio to a full run,
// the size a request works at, a comparison with a peer that ran on the same
// image, the size table, and a main that keeps the image server's thread
// running throughout and shuts the core down before the application object
// goes.
#include "GLTestContext.h"
#include "Imagecore.h"
#include "TEffect.h"
#include "TImpServer.h"
#include "TUid.h"
#include "TestPhotos.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace zvbench {

inline void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Sleeps in the event loop between events: the software renderer gets every
// core. The tick wakes it for conditions no event announces.
inline bool waitFor(const std::function<bool()>& condition, int msec)
{
    QDeadlineTimer deadline(msec);
    QTimer tick;
    tick.start(10);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The rocket photo at about megapixels x 10^6 pixels, 4:3, as 8-bit RGB.
inline cv::Mat photo(int megapixels)
{
    const int width = int(std::lround(std::sqrt(megapixels * 1e6 * 4.0 / 3.0)));
    return zvtest::rgbPhoto("rocket.jpg", cv::Size(width, width * 3 / 4), cv::INTER_LINEAR);
}

// One request, timed from the call to its end (seconds); -1 when it did not
// end within timeoutMs.
inline double runOnce(TEffect& effect, bool outputMode, int timeoutMs)
{
    int done = 0;
    const QMetaObject::Connection counting = QObject::connect(&effect, &TEffect::procDone, [&] { ++done; });
    QElapsedTimer timer;
    timer.start();
    if (outputMode)
        effect.procOutput("bench");
    else
        effect.procPreview(true);
    const bool finished = waitFor([&] { return done > 0; }, timeoutMs);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    QObject::disconnect(counting);
    return finished ? seconds : -1.0;
}

// The mean time of `warm` full runs (a new input each, so every stage runs)
// after one cold run that is not counted; -1 when one did not end. The last
// input stays set.
inline double meanWarmFullRun(TEffect& effect, const cv::Mat& image, bool outputMode, int warm, int timeoutMs)
{
    double total = 0;
    for (int i = 0; i <= warm; ++i) {
        effect.setInput(TSMat(image, TUid().uid()));
        const double seconds = runOnce(effect, outputMode, timeoutMs);
        if (seconds < 0)
            return -1.0;
        if (i > 0)
            total += seconds;
    }
    return total / warm;
}

// Times one request an iteration, each after change() (what the request has
// to work on) and followed by measured() when it ended; the run is skipped
// when a request does not end. The mean request time, 0 when none ended.
inline double timeRequests(benchmark::State& state, TEffect& effect, bool outputMode, int timeoutMs,
                           const std::function<void()>& change, const std::function<void()>& measured = {})
{
    double total = 0;
    for (auto _ : state) {
        change();
        const double seconds = runOnce(effect, outputMode, timeoutMs);
        if (seconds < 0) {
            state.SkipWithError("request timed out");
            break;
        }
        if (measured)
            measured();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    return total > 0 ? total / double(state.iterations()) : 0.0;
}

// Reports the warm full run's time as fullName and the mean rerun time over
// it as "ratio_to_full".
inline void reportRatioToFull(benchmark::State& state, const std::string& fullName, double fullSeconds,
                              double meanSeconds)
{
    state.counters[fullName] = fullSeconds;
    state.counters["ratio_to_full"] = fullSeconds > 0 ? meanSeconds / fullSeconds : 0.0;
}

// The factor a request works below the image's size: outputs 1, previews
// max(1, floor(min(W / 1620, H / 1000))).
inline int decimation(const cv::Mat& image, bool outputMode)
{
    return outputMode ? 1 : std::max(1, std::min(image.cols / 1620, image.rows / 1000));
}

// Reports a peer's time on the full-size image ("<name>_s", peer() runs it
// and gives 0 when it cannot) and its ratio to the mean request time
// ("<name>_over_<ours>"), only when the requests worked at full size;
// "worked_megapixels" says at which size they did.
inline void comparePeer(benchmark::State& state, const cv::Mat& image, bool outputMode, const std::string& name,
                        const std::string& ours, const std::function<double()>& peer, double meanSeconds)
{
    const int factor = decimation(image, outputMode);
    state.counters["worked_megapixels"] = double(image.cols / factor) * double(image.rows / factor) * 1e-6;
    if (factor != 1 || meanSeconds <= 0)
        return;
    const double peerSeconds = peer();
    if (peerSeconds <= 0)
        return;
    state.counters[name + "_s"] = peerSeconds;
    state.counters[name + "_over_" + ours] = peerSeconds / meanSeconds;
}

// 1, 4 and 12 megapixels, each as preview (0) and output (1).
inline void sizes(benchmark::internal::Benchmark* b)
{
    for (int mp : {1, 4, 12})
        for (int mode : {0, 1})
            b->Args({mp, mode});
    b->ArgNames({"MP", "output"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

// The main of an effect benchmark: `registerClasses` runs after the core's
// init, before the server starts.
inline int runWithServer(int argc, char** argv, const char* name, const QString& resourceFolder,
                         const std::function<void()>& registerClasses)
{
    zvtest::useCoreProfileByDefault();
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    Imagecore::init(QDir::tempPath() + "/" + name + "-shared", QUrl(), resourceFolder);
    registerClasses();
    TImpServer server;
    server.componentComplete();
    if (!waitFor([&] { return server.isReady(); }, 30000)) {
        fprintf(stderr, "%s: the image server did not start\n", name);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Imagecore::shutDown();
    return 0;
}

} // namespace zvbench
