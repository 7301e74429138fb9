// Opening a 24 MP JPEG and a 24 MP 16-bit TIFF through the reader process
// against the in-process read it replaced (ImageIOManager::loadFile). Every
// iteration reads the file both ways in turn; the manual time is the
// reader's. Counters: the medians ("here_s", "apart_s", "apart_over_here"),
// this process's peak resident growth for each way ("here_peak_MB",
// "apart_peak_MB"), the readers' peak ("reader_peak_MB", the largest of all
// readers this process ran: run one kind per process with
// --benchmark_filter=kind:0 or kind:1 for that kind's), the reader kept ready
// for the next open ("ready_reader_MB" resident, "ready_reader_private_MB"
// of it its own, the rest shared library pages) and what an open through the
// reader adds to both processes at its peak ("apart_total_peak_MB": this
// process's growth and the reader's growth beyond its ready size), to set
// against "here_peak_MB".
#include "BenchSizes.h"
#include "ColorManagementSystem.h"
#include "ImageIOManager.h"
#include "ImageReaderProcess.h"
#include "ResidentMemory.h"

#include <OpenImageIO/imageio.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

namespace {

enum Kind { Jpeg24, Tiff16 };

// The rocket photo at 24 MP, 8-bit for the JPEG, 16-bit for the TIFF,
// written once per run.
std::string file(Kind kind)
{
    static QTemporaryDir dir;
    const std::string path = dir.filePath(kind == Jpeg24 ? "photo.jpg" : "photo.tif").toStdString();
    if (QFile::exists(QString::fromStdString(path)))
        return path;
    const cv::Mat bgr = cv::imread(ZV_TESTDATA_DIR "/rocket.jpg", cv::IMREAD_COLOR);
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    if (kind == Tiff16)
        rgb.convertTo(rgb, CV_16U, 257.0);
    const QSize size = megapixels(24);
    cv::resize(rgb, rgb, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_CUBIC);
    OIIO::ImageSpec spec(rgb.cols, rgb.rows, 3, kind == Jpeg24 ? OIIO::TypeDesc::UINT8 : OIIO::TypeDesc::UINT16);
    if (kind == Jpeg24)
        spec.attribute("Compression", "jpeg:92");
    auto out = OIIO::ImageOutput::create(path);
    if (!out || !out->open(path, spec) || !out->write_image(spec.format, rgb.data) || !out->close())
        return {};
    return path;
}

struct Read
{
    double seconds = -1;
    double peakGrowthMB = 0;
};

// One read, timed, with the growth of this process's peak resident size.
Read timed(const std::function<bool()>& read)
{
    const bool resettable = zvtest::resetPeakResident();
    const double before = zvtest::statusMB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const bool ok = read();
    Read result;
    result.seconds = ok ? timer.nsecsElapsed() * 1e-9 : -1.0;
    result.peakGrowthMB = resettable ? zvtest::statusMB("VmHWM") - before : 0;
    return result;
}

// A field of a /proc file of the form "Key:   value kB", in MB; 0 when unread.
double procFieldMB(const QString& path, const QByteArray& field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = field + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Whether the process waits for its request: reading its standard input.
bool waitsForRequest(qint64 pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    return syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("0 0x0 ");
}

struct ReadyReader
{
    double residentMB = 0;
    double privateMB = 0;
};

// This process's children that have not ended.
std::vector<qint64> runningChildren()
{
    std::vector<qint64> pids;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' ')) {
            const qint64 pid = child.trimmed().toLongLong();
            if (pid > 0)
                pids.push_back(pid);
        }
    }
    return pids;
}

// The reader started ahead for the next open, once it waits for its request
// (the one that answered may still be ending beside it).
ReadyReader readyReader()
{
    for (QDeadlineTimer limit(10000); !limit.hasExpired(); QThread::yieldCurrentThread()) {
        for (const qint64 pid : runningChildren()) {
            const QString rollup = QStringLiteral("/proc/%1/smaps_rollup").arg(pid);
            if (waitsForRequest(pid))
                return {procFieldMB(rollup, "Rss"),
                        procFieldMB(rollup, "Private_Clean") + procFieldMB(rollup, "Private_Dirty")};
        }
    }
    return {};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// range(0): Kind.
void BM_ReaderAgainstInProcess(benchmark::State& state)
{
    const std::string path = file(Kind(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    std::vector<double> here, apart, herePeak, apartPeak;
    ReadyReader ready;
    for (auto _ : state) {
        const Read inProcess = timed([&] {
            ColorManagementSystem cms;
            cv::Mat image;
            Zanther::FileInfo info;
            return ImageIOManager::loadFile(path, image, info, cms);
        });
        const Read throughReader = timed([&] {
            cv::Mat image;
            Zanther::FileInfo info;
            std::string failure;
            return ImageReaderProcess::read(path, image, info, failure) == ImageReaderProcess::Outcome::Read;
        });
        // The next open's reader starts after the answer: the next read
        // here is not to run beside its start.
        ready = readyReader();
        if (inProcess.seconds < 0 || throughReader.seconds < 0) {
            state.SkipWithError("cannot read the test file");
            break;
        }
        here.push_back(inProcess.seconds);
        apart.push_back(throughReader.seconds);
        herePeak.push_back(inProcess.peakGrowthMB);
        apartPeak.push_back(throughReader.peakGrowthMB);
        state.SetIterationTime(throughReader.seconds);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["here_s"] = median(here);
    state.counters["apart_s"] = median(apart);
    state.counters["apart_over_here"] = median(here) > 0 ? median(apart) / median(here) : 0.0;
    state.counters["here_peak_MB"] = median(herePeak);
    state.counters["apart_peak_MB"] = median(apartPeak);
    const double readerPeakMB = double(children.ru_maxrss) / 1024.0;
    state.counters["reader_peak_MB"] = readerPeakMB;
    state.counters["ready_reader_MB"] = ready.residentMB;
    state.counters["ready_reader_private_MB"] = ready.privateMB;
    state.counters["apart_total_peak_MB"] = median(apartPeak) + readerPeakMB - ready.residentMB;
}

BENCHMARK(BM_ReaderAgainstInProcess)
    ->Arg(Jpeg24)
    ->Arg(Tiff16)
    ->ArgNames({"kind"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

} // namespace
