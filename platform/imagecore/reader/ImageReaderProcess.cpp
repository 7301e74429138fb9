/*
 * Reads one photo in a child process and turns the way that process ends into an outcome and a
 * message. read() makes an anonymous memory file, starts the reader with the photo's path as its
 * argument, waits in short turns, and goes by exit status and exit code before it takes the
 * picture and its info out of the memory file. Waiting reads share one atomic counter with
 * cancelRunning(), which raises it to end them.
 */
#include "ImageReaderProcess.h"

#include "FileInfoCodec.h"
#include "PixelBudget.h"
#include "ReaderChild.h"
#include "ReaderReply.h"
#include "TGLDriverLock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <atomic>
#include <sys/mman.h>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

// Beyond the pixel budget's peak: the reader's code, libraries and threads.
const std::int64_t kMemoryMargin = std::int64_t(1) << 30;
// How often a running read looks whether it was cancelled.
const int kCancelLookMs = 50;

// A count rather than a flag: each read compares it with the value taken at its start, so one
// increment cancels the reads then waiting and nothing has to be reset for the next.
std::atomic<unsigned> cancelGeneration{0};

std::string quotedName(const std::string& path)
{
    return "\"" + QFileInfo(QString::fromStdString(path)).fileName().toStdString() + "\"";
}

std::string gigabytes(std::int64_t bytes)
{
    // In units of 2^30 bytes: 1610612736 bytes give "1.5 GB".
    return QString::number(double(bytes) / double(std::int64_t(1) << 30), 'f', 1).toStdString() + " GB";
}

// A descriptor that closes with its scope.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// `why` comes without a full stop, as one is added here; failureMessage() hands the finished
// sentence back unchanged.
ImageReaderProcess::Outcome stopped(std::string& failure, const std::string& why)
{
    failure = "The photo could not be read: " + why + ".";
    qWarning() << "ImageReaderProcess::read() -" << QString::fromStdString(failure);
    return ImageReaderProcess::Outcome::Stopped;
}

// Waits for the reader to end, to be cancelled or to run out of time; false
// when it was ended here.
bool waitForEnd(ReaderChild& child, unsigned generation, bool& timedOut)
{
    const QDeadlineTimer deadline(std::chrono::milliseconds(ImageReaderProcess::timeLimit));
    while (!child.waitForFinished(kCancelLookMs)) {
        // Time is looked at before cancellation, so a read both late and cancelled counts as timed
        // out. The unlimited wait after the kill lets the process end before read() closes the
        // memory file.
        timedOut = deadline.hasExpired();
        if (timedOut || cancelGeneration.load() != generation) {
            child.kill();
            child.waitForFinished(-1);
            return false;
        }
    }
    return true;
}

} // namespace

std::int64_t ImageReaderProcess::memoryLimit()
{
    return PixelBudget::maxPixels() * PixelBudget::bytesPerPixel + kMemoryMargin;
}

QString ImageReaderProcess::program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zv-image-reader");
}

QString ImageReaderProcess::failureMessage(Outcome outcome, const std::string& utf8Path, const std::string& failure)
{
    switch (outcome) {
    case Outcome::Refused:
        return QStringLiteral("Cannot open \"%1\": %2.")
            .arg(QFileInfo(QString::fromStdString(utf8Path)).fileName(), QString::fromStdString(failure));
    case Outcome::Cancelled:
        return QStringLiteral("The open was cancelled.");
    case Outcome::Stopped:
    case Outcome::Read:
        break;
    }
    return QString::fromStdString(failure);
}

void ImageReaderProcess::cancelRunning()
{
    ++cancelGeneration;
}

ImageReaderProcess::Outcome ImageReaderProcess::read(const std::string& utf8Path, cv::Mat& image,
                                                     Zanther::FileInfo& info, std::string& failure)
{
    // Taken before the reader starts, so a cancel during the start shows at the first look in
    // waitForEnd(); an earlier one does not touch this read.
    const unsigned generation = cancelGeneration.load();
    const Descriptor reply(memfd_create("zv-reader-reply", MFD_CLOEXEC));
    if (reply.fd() < 0)
        return stopped(failure, "no memory could be set aside to read " + quotedName(utf8Path));
    // The reader draws nothing: the windows draw and take input meanwhile.
    const TGLDriverLock::Pause reading;
    ReaderChild child(reply.fd(), memoryLimit());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program(), {QString::fromStdString(utf8Path)});
    if (!child.waitForStarted(-1))
        return stopped(failure, "the reader for " + quotedName(utf8Path) + " could not be started");
    bool timedOut = false;
    if (!waitForEnd(child, generation, timedOut)) {
        if (!timedOut)
            return Outcome::Cancelled;
        return stopped(failure, "reading " + quotedName(utf8Path) + " took longer than "
                                    + std::to_string(timeLimit.count()) + " seconds");
    }
    // Qt's exit code is valid only after a normal exit, so a crash is ruled out first.
    if (child.exitStatus() == QProcess::CrashExit)
        return stopped(failure, "its reader stopped while reading " + quotedName(utf8Path));
    switch (child.exitCode()) {
    case ReaderReply::Read:
        break;
    case ReaderReply::Refused:
        // The reason is what the reader printed, kept as a bare phrase because failureMessage()
        // builds the sentence around it.
        failure = child.readAllStandardOutput().trimmed().toStdString();
        return Outcome::Refused;
    case ReaderReply::OutOfMemory:
        return stopped(failure, "reading " + quotedName(utf8Path) + " needed more than the reader's "
                                    + gigabytes(memoryLimit()) + " of memory");
    default:
        return stopped(failure, "its reader stopped while reading " + quotedName(utf8Path));
    }
    // Filled apart from the caller's objects, so an incomplete answer leaves `image` and `info` as
    // they were.
    cv::Mat read;
    QByteArray encoded;
    Zanther::FileInfo readInfo;
    if (!ReaderReply::read(reply.fd(), read, encoded) || !FileInfoCodec::decode(encoded, readInfo))
        return stopped(failure, "the reader's answer for " + quotedName(utf8Path) + " was incomplete");
    image = read;
    info = std::move(readInfo);
    return Outcome::Read;
}
