// What the readers cost: at rest, and at an open's largest moment, every
// reader counted by its proportional share (Pss, so library pages shared
// with this process count once in all).
//
// BM_ReadersAtRest (to be run first: it needs a process with no reader yet)
// starts the three readers a program keeps (the photo reader kept ready, the
// thumbnails' and the whole pictures' readers) with one small request each
// and waits until they are idle. Counters: each kind's own Pss and private
// part once started ("photo_", "thumbnails_", "whole_" with "pss_MB" and
// "private_MB") and what the three add then ("started_MB"); at rest, past
// the picture readers' idle limit: this process alone ("alone_MB"), with
// its readers ("with_readers_MB"), what they add ("readers_MB") and how many
// run ("readers_at_rest").
//
// BM_ReaderAgainstInProcess opens a 24 MP JPEG and a 24 MP 16-bit TIFF
// through the reader process against the in-process read it replaced
// (ImageIOManager::loadFile). Every iteration reads the file both ways in
// turn; the manual time is the reader's. Counters are medians: the times
// ("here_s", "apart_s", "apart_over_here"), the growth of the Pss of this
// process and every reader while reading each way ("here_peak_MB",
// "apart_peak_MB"), this kind's reader at its largest ("reader_peak_MB"),
// the readers at rest beside the open ("rest_MB") and the open's largest
// moment over the in-process read's ("largest_over_here_MB": what the
// readers at rest add and what the reader's open adds beyond the in-process
// one). What each read adds at its largest is taken from the kernel's
// high-water marks ("here_exact_MB", "apart_exact_MB"), which no sampling
// misses.
// The readers at rest are counted by what they add to the program
// ("rest_added_MB", BM_ReadersAtRest's "readers_MB": the library pages they
// share with this process lower its own Pss as much), their own Pss beside
// ("rest_MB").
// "first_s" is the first open through the reader, "first_over_here" its
// ratio to the in-process read: its reader started ahead as a program starts
// its first open's (ImageReaderProcess::startSpare), or the one
// BM_ReadersAtRest left.
#include "BenchSizes.h"
#include "ColorManagementSystem.h"
#include "ImageIOManager.h"
#include "ImageReaderProcess.h"
#include "PictureReaderProcess.h"
#include "ReaderProcesses.h"

#include <OpenImageIO/imageio.h>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>
#include <unistd.h>
#include <utility>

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

struct Memory
{
    double pss = 0;
    double privateMB = 0;
};

Memory memoryOf(const QString& pid)
{
    const QString rollup = QStringLiteral("/proc/%1/smaps_rollup").arg(pid);
    return {procFieldMB(rollup, "Pss"), procFieldMB(rollup, "Private_Clean") + procFieldMB(rollup, "Private_Dirty")};
}

// What the readers at rest add to this process's Pss, once measured.
double restAddedMB = -1;

std::vector<int> runningReaders()
{
    return zvtest::runningReaders(int(getpid()));
}

// The photo reader started ahead for the next open, once it waits for its
// request; 0 for none.
int readyPhotoReader()
{
    return zvtest::waitingPhotoReader(int(getpid()), 10000);
}

double readersPss()
{
    double pss = 0;
    for (const int pid : runningReaders())
        pss += memoryOf(QString::number(pid)).pss;
    return pss;
}

double totalPss()
{
    return memoryOf(QStringLiteral("self")).pss + readersPss();
}

// Samples the Pss of this process and every reader while it lives: the
// largest total, and the largest photo reader.
class PssPeak
{
public:
    PssPeak()
        : m_thread([this] {
            while (!m_done.load()) {
                double total = memoryOf(QStringLiteral("self")).pss;
                for (const int pid : runningReaders()) {
                    const double pss = memoryOf(QString::number(pid)).pss;
                    total += pss;
                    if (!zvtest::isPictureReader(pid))
                        m_reader = std::max(m_reader, pss);
                }
                m_total = std::max(m_total, total);
                QThread::msleep(10);
            }
        })
    {
    }
    // The largest total and reader seen.
    std::pair<double, double> stop()
    {
        m_done.store(true);
        m_thread.join();
        return {m_total, m_reader};
    }

private:
    std::atomic<bool> m_done{false};
    double m_total = 0;
    double m_reader = 0;
    std::thread m_thread;
};

// What the reader `pid` holds of its own (anonymous and reply memory) at its
// largest beyond what it held when this was made, from the kernel's
// high-water mark read every millisecond while it lives: exact where
// sampling its Pss can miss a short peak. The library pages it has touched
// are taken out: this process maps them too, and Pss counts a shared page
// once in all.
class ResidentPeak
{
public:
    explicit ResidentPeak(int pid)
        : m_status(QStringLiteral("/proc/%1/status").arg(pid))
        , m_ownBefore(procFieldMB(m_status, "RssAnon") + procFieldMB(m_status, "RssShmem"))
        , m_thread([this] {
            while (!m_done.load()) {
                const double peak = procFieldMB(m_status, "VmHWM");
                const double files = procFieldMB(m_status, "RssFile");
                if (peak > 0) {
                    m_peak = std::max(m_peak, peak);
                    m_files = files;
                }
                QThread::usleep(1000);
            }
        })
    {
    }
    // The growth of its own memory at its largest.
    double stop()
    {
        m_done.store(true);
        m_thread.join();
        return std::max(0.0, m_peak - m_files - m_ownBefore);
    }

private:
    const QString m_status;
    const double m_ownBefore;
    std::atomic<bool> m_done{false};
    double m_peak = 0;
    double m_files = 0;
    std::thread m_thread;
};

// This process's high-water mark, from now.
double residentFromNow()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        clear.write("5");
    return procFieldMB(QStringLiteral("/proc/self/status"), "VmRSS");
}

struct Read
{
    double seconds = -1;
    double peakGrowthMB = 0;
    double readerPeakMB = 0;
    double exactGrowthMB = 0;
};

// One read, timed, with the growth of the Pss of this process and every
// reader at its largest, and the growth of this process and the reader
// `reader` (0 for none) from their high-water marks.
Read timed(const std::function<bool()>& read, int reader = 0)
{
    const double before = totalPss();
    const double selfBefore = residentFromNow();
    const std::unique_ptr<ResidentPeak> readerResident = reader ? std::make_unique<ResidentPeak>(reader) : nullptr;
    PssPeak peak;
    QElapsedTimer timer;
    timer.start();
    const bool ok = read();
    Read result;
    result.seconds = ok ? timer.nsecsElapsed() * 1e-9 : -1.0;
    const auto [total, readerPss] = peak.stop();
    result.peakGrowthMB = std::max(total, totalPss()) - before;
    result.readerPeakMB = readerPss;
    const double selfGrowth = procFieldMB(QStringLiteral("/proc/self/status"), "VmHWM") - selfBefore;
    const double readerGrowth = readerResident ? readerResident->stop() : 0;
    result.exactGrowthMB = selfGrowth + readerGrowth;
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The picture reader started by `request`: the new child once it has answered.
int startedPictureReader(const std::function<void()>& request)
{
    const std::vector<int> before = runningReaders();
    request();
    for (const int pid : zvtest::runningPictureReaders(int(getpid())))
        if (std::find(before.begin(), before.end(), pid) == before.end())
            return pid;
    return 0;
}

void BM_ReadersAtRest(benchmark::State& state)
{
    if (!runningReaders().empty()) {
        state.SkipWithError("a reader runs already: run this benchmark first");
        return;
    }
    const QString photo = QStringLiteral(ZV_TESTDATA_DIR "/rocket.jpg");
    for (auto _ : state) {
        const double alone = memoryOf(QStringLiteral("self")).pss;
        cv::Mat image;
        Zanther::FileInfo info;
        std::string failure;
        ImageReaderProcess::read(photo.toStdString(), image, info, failure);
        const int photoReader = readyPhotoReader();
        const int thumbnails = startedPictureReader([&] {
            QImage picture;
            QSize declared;
            QString why;
            PictureReaderProcess::thumbnails().read(photo, QSize(256, 256), picture, declared, why);
        });
        const int whole = startedPictureReader([&] {
            QSize stored;
            QString refusal, why;
            PictureReaderProcess::wholePictures().header(photo, stored, refusal, why);
        });
        if (!photoReader || !thumbnails || !whole) {
            state.SkipWithError("a reader did not start");
            return;
        }
        image.release();
        QThread::msleep(1000); // the reader that answered ends, the new ones settle
        const double started = totalPss();
        for (const auto& [name, pid] : {std::pair{"photo", photoReader}, {"thumbnails", thumbnails}, {"whole", whole}}) {
            const Memory memory = memoryOf(QString::number(pid));
            state.counters[std::string(name) + "_pss_MB"] = memory.pss;
            state.counters[std::string(name) + "_private_MB"] = memory.privateMB;
        }
        QThread::sleep(PictureReaderProcess::idleLimit.count() + 1);
        const double with = totalPss();
        state.counters["alone_MB"] = alone;
        state.counters["started_MB"] = started - alone;
        state.counters["with_readers_MB"] = with;
        state.counters["readers_MB"] = restAddedMB = with - alone;
        state.counters["readers_at_rest"] = double(runningReaders().size());
    }
}

BENCHMARK(BM_ReadersAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

// range(0): Kind.
void BM_ReaderAgainstInProcess(benchmark::State& state)
{
    const std::string path = file(Kind(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    std::vector<double> here, apart, herePeak, apartPeak, readerPeak, rest, hereExact, apartExact;
    double first = 0;
    // Ready before the first open, as the one a program starts as it starts.
    const bool none = runningReaders().empty();
    const double alone = memoryOf(QStringLiteral("self")).pss;
    ImageReaderProcess::startSpare();
    readyPhotoReader();
    if (restAddedMB < 0 && none) {
        QThread::msleep(1000); // the reader settles
        restAddedMB = totalPss() - alone;
    }
    for (auto _ : state) {
        const Read inProcess = timed([&] {
            ColorManagementSystem cms;
            cv::Mat image;
            Zanther::FileInfo info;
            return ImageIOManager::loadFile(path, image, info, cms);
        });
        rest.push_back(readersPss());
        const Read throughReader = timed(
            [&] {
                cv::Mat image;
                Zanther::FileInfo info;
                std::string failure;
                return ImageReaderProcess::read(path, image, info, failure) == ImageReaderProcess::Outcome::Read;
            },
            readyPhotoReader());
        // The next open's reader starts after the answer: the next read
        // here is not to run beside its start.
        readyPhotoReader();
        if (inProcess.seconds < 0 || throughReader.seconds < 0) {
            state.SkipWithError("cannot read the test file");
            break;
        }
        if (apart.empty())
            first = throughReader.seconds;
        here.push_back(inProcess.seconds);
        apart.push_back(throughReader.seconds);
        herePeak.push_back(inProcess.peakGrowthMB);
        apartPeak.push_back(throughReader.peakGrowthMB);
        readerPeak.push_back(throughReader.readerPeakMB);
        hereExact.push_back(inProcess.exactGrowthMB);
        apartExact.push_back(throughReader.exactGrowthMB);
        state.SetIterationTime(throughReader.seconds);
    }
    state.counters["here_s"] = median(here);
    state.counters["apart_s"] = median(apart);
    state.counters["apart_over_here"] = median(here) > 0 ? median(apart) / median(here) : 0.0;
    state.counters["first_s"] = first;
    state.counters["first_over_here"] = median(here) > 0 ? first / median(here) : 0.0;
    state.counters["here_peak_MB"] = median(herePeak);
    state.counters["apart_peak_MB"] = median(apartPeak);
    state.counters["reader_peak_MB"] = median(readerPeak);
    state.counters["rest_MB"] = median(rest);
    const double restAdded = restAddedMB >= 0 ? restAddedMB : median(rest);
    state.counters["rest_added_MB"] = restAdded;
    state.counters["here_exact_MB"] = median(hereExact);
    state.counters["apart_exact_MB"] = median(apartExact);
    state.counters["largest_over_here_MB"] = restAdded + median(apartExact) - median(hereExact);
}

BENCHMARK(BM_ReaderAgainstInProcess)
    ->Arg(Jpeg24)
    ->Arg(Tiff16)
    ->ArgNames({"kind"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

} // namespace
