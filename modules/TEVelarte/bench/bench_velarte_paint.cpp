// A full painterly run through the image server (preview and output mode) of
// a 1, 4 and 12 megapixel photo and an output of 24 megapixels, and the run
// after a smudge-only change, in which the three cached stages hit: reported
// as times and, for the smudge run, as the ratio to the mean of warm full
// paints of the same image ("ratio_to_full"). Then one paint per smudge size:
// the default, the slider's end and far beyond.
//
// Full paints also report the process's peak resident memory ("peak_rss_mb",
// the high water mark reset before each paint), the largest increase of a
// paint over the memory held when it started ("paint_rss_increase_mb") and
// the size of the image as RGBA float ("float_image_mb"). When the gmic
// command is installed, its fx_brushify filter at the default settings runs
// once per image size on the same photo, timed between its tic and toc, and
// "brushify_over_paint" is its time over the mean paint time, for rows that
// paint at the photo's full size.
#include "EffectBench.h"
#include "ResidentMemory.h"
#include "TEFactory.h"
#include "TUid.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using zvbench::photo;
using zvbench::sizes;

const QString kBrushifySettings = QStringLiteral("7,0.25,4,64,25,12,0,2,4,0.2,0.5,30,1,1,1,5,0,0.2,0");

// Seconds fx_brushify takes on image between tic and toc; 0 without gmic or
// when its output shows no time.
double brushifySeconds(const cv::Mat& image)
{
    static QMap<int, double> measured; // by pixel count
    const int key = int(image.total());
    if (measured.contains(key))
        return measured.value(key);
    double seconds = 0;
    const QString gmic = QStandardPaths::findExecutable(QStringLiteral("gmic"));
    QTemporaryDir dir;
    if (!gmic.isEmpty() && dir.isValid()) {
        const QString file = dir.filePath(QStringLiteral("photo.png"));
        cv::Mat bgr;
        cv::cvtColor(image, bgr, cv::COLOR_RGB2BGR);
        cv::imwrite(file.toStdString(), bgr);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // With a display gmic would end by showing the image and wait for its window.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(gmic, {file, "tic", "fx_brushify", kBrushifySettings, "toc"});
        process.waitForFinished(-1);
        const QString log = QString::fromLocal8Bit(process.readAll());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Elapsed time: ([0-9.]+) (ms|s)")).match(log);
        if (m.hasMatch())
            seconds = m.captured(1).toDouble() * (m.captured(2) == QLatin1String("ms") ? 1e-3 : 1.0);
    }
    measured.insert(key, seconds);
    return seconds;
}

double peakResidentMB()
{
    return zvtest::statusMB("VmHWM");
}

constexpr int kTimeoutMs = 600000;

// Every iteration a new input, so every stage runs.
void timeFullPaints(benchmark::State& state, TVelarte& effect, const cv::Mat& image, bool outputMode)
{
    double peak = 0;
    double increase = 0;
    double before = 0;
    const double mean = zvbench::timeRequests(
        state, effect, outputMode, kTimeoutMs,
        [&] {
            effect.setInput(TSMat(image, TUid().uid()));
            zvtest::resetPeakResident();
            before = zvtest::statusMB("VmRSS");
        },
        [&] {
            peak = std::max(peak, peakResidentMB());
            increase = std::max(increase, peakResidentMB() - before);
        });
    state.counters["megapixels"] = double(image.total()) * 1e-6;
    state.counters["peak_rss_mb"] = peak;
    state.counters["paint_rss_increase_mb"] = increase;
    state.counters["float_image_mb"] = double(image.total()) * 4 * sizeof(float) / (1024.0 * 1024.0);
    zvbench::comparePeer(state, image, outputMode, "brushify", "paint", [&] { return brushifySeconds(image); },
                         mean);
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
    const double full = zvbench::meanWarmFullRun(effect, image, outputMode, 3, kTimeoutMs);
    float smudge = 0.1f;
    const double mean = zvbench::timeRequests(state, effect, outputMode, kTimeoutMs,
                                              [&] { effect.setstroke_smudgesize(smudge += 0.05f); });
    zvbench::reportRatioToFull(state, "full_paint_s", full, mean);
}

BENCHMARK(BM_FullPaint)->Apply(sizes)->Args({24, 1});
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
