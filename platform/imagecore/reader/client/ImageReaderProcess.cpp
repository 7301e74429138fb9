/*
 * Reads a photo through a separate reader process, using one started ahead when there is one.
 * read() sends it the path and an open file, starts the next spare when the exchange is over, and
 * turns each way it can end into an Outcome; the image and info are set only on success. The spare
 * and the last reader are shared between threads under one mutex. Copies of a CancelToken share
 * one state, whose flag can be polled and whose watches are called when it is cancelled.
 */
#include "ImageReaderProcess.h"

#include "PixelBudget.h"
#include "ReaderChild.h"
#include "ReaderMessage.h"
#include "ReaderReply.h"
#include "ReaderSandbox.h"
#include "ReaderSpawn.h"
#include "ReaderText.h"
#include "TGLDriverLock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace Imagecore::detail;

namespace {

std::string quotedName(const std::string& path)
{
    return ReaderText::quotedName(QString::fromStdString(path)).toStdString();
}

// Builds the whole sentence, so `why` is a clause without capital or full stop. Returning the
// outcome lets read() log, report and leave in one statement.
ImageReaderProcess::Outcome stopped(std::string& failure, const std::string& why)
{
    failure = "The photo could not be read: " + why + ".";
    qWarning() << "ImageReaderProcess::read() -" << QString::fromStdString(failure);
    return ImageReaderProcess::Outcome::Stopped;
}

// Guards both `spare` and `lastReader`.
std::mutex spareMutex;
std::unique_ptr<ReaderChild> spare;
// The reader that answered last, let go of at the next open: its end is
// not waited for.
std::unique_ptr<ReaderChild> lastReader;

// The reader started ahead for this open, else one started now (also in
// place of a spare that died idle).
std::unique_ptr<ReaderChild> takeReader()
{
    {
        const std::lock_guard<std::mutex> lock(spareMutex);
        // Moving it out leaves `spare` empty, so no other open gets the same reader and
        // startSpare() can fill the place again.
        if (spare && spare->waiting())
            return std::move(spare);
        spare.reset();
    }
    // Outside the lock, so starting a process does not hold up other threads.
    return std::make_unique<ReaderChild>(ImageReaderProcess::program().toStdString(), ImageReaderProcess::memoryLimit());
}

} // namespace

// Owned jointly by the token's copies and its watches, so a watch may outlive the token it was
// made from. The flag is atomic and can be read without the mutex; the list cannot.
struct ImageReaderProcess::CancelToken::State
{
    std::atomic<bool> cancelled{false};
    std::mutex mutex; // held while the watches are told
    std::vector<const Watch*> watches;
};

ImageReaderProcess::CancelToken::CancelToken()
    : m_state(std::make_shared<State>())
{
}

void ImageReaderProcess::CancelToken::cancel() const
{
    // Held during the calls, so a watch destroyed on another thread waits until its callback has
    // returned. A callback must therefore not create or destroy a watch of this token or cancel it
    // again: the mutex is not recursive.
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    // A second cancel() finds the flag already set and returns, so no watch is told twice.
    if (m_state->cancelled.exchange(true))
        return;
    for (const Watch* watch : m_state->watches)
        watch->m_told();
}

bool ImageReaderProcess::CancelToken::isCancelled() const
{
    return m_state->cancelled.load();
}

ImageReaderProcess::CancelToken::Watch::Watch(const CancelToken& token, std::function<void()> told)
    : m_state(token.m_state)
    , m_told(std::move(told))
{
    // Registering does not look at the flag: a watch made after cancel() is not told, and
    // isCancelled() has to be asked for that case.
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->watches.push_back(this);
}

ImageReaderProcess::CancelToken::Watch::~Watch()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    // The constructor put this address into the list, so the search finds it.
    m_state->watches.erase(std::find(m_state->watches.begin(), m_state->watches.end(), this));
}

void ImageReaderProcess::startSpare()
{
    {
        const std::lock_guard<std::mutex> lock(spareMutex);
        if (spare)
            return;
    }
    // Started without the lock, so two threads may both get here; the second check keeps the first
    // reader. `next` is declared before the lock, so a surplus reader is destroyed after the mutex
    // is free again.
    auto next = std::make_unique<ReaderChild>(program().toStdString(), memoryLimit());
    const std::lock_guard<std::mutex> lock(spareMutex);
    if (!spare)
        spare = std::move(next);
}

std::int64_t ImageReaderProcess::memoryLimit()
{
    return ReaderSandbox::memoryLimit(PixelBudget::maxPixels());
}

QString ImageReaderProcess::program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zv-image-reader");
}

// A refusal is a bare clause and gets its frame here: "/a/cat.jpg" with "no pixels" becomes:
// Cannot open "cat.jpg": no pixels. Stopped failures are whole sentences already and pass
// unchanged. Both values go into one arg() call, so a "%2" in a file name is not replaced.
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

ImageReaderProcess::Outcome ImageReaderProcess::read(const std::string& utf8Path, cv::Mat& image,
                                                     Zanther::FileInfo& info, std::string& failure,
                                                     const CancelToken& cancel)
{
    // Checked before a reader is taken, so an open cancelled early does not use up the spare.
    if (cancel.isCancelled())
        return Outcome::Cancelled;
    // The reader draws nothing: the windows draw and take input meanwhile.
    const TGLDriverLock::Pause reading;
    std::unique_ptr<ReaderChild> child = takeReader();
    ReaderMessage::Request request;
    request.kind = ReaderMessage::Kind::Photo;
    request.seam = QString::fromUtf8(qgetenv("ZV_READER_SEAM"));
    request.path = QString::fromStdString(utf8Path);
    // If this fails, the request still goes out with the negative descriptor, and the outcome
    // comes from the exchange.
    const int file = openForReader(utf8Path);
    QByteArray bytes;
    int fd = -1;
    const ReaderChild::End end = child->ask(ReaderMessage::encode(request), file, timeLimit,
                                            [cancel] { return cancel.isCancelled(); }, bytes, fd);
    if (file >= 0)
        close(file);
    // Once this one has its answer: the next one's libraries load while the
    // program takes the photo, not beside the read.
    startSpare();
    switch (end) {
    case ReaderChild::End::Answered:
        break;
    case ReaderChild::End::Cancelled:
        return Outcome::Cancelled;
    case ReaderChild::End::NotStarted:
        return stopped(failure, "the reader for " + quotedName(utf8Path) + " could not be started");
    case ReaderChild::End::TimedOut:
        return stopped(failure, "reading " + quotedName(utf8Path) + " made no progress for "
                                    + std::to_string(timeLimit.count()) + " seconds");
    case ReaderChild::End::OutOfMemory:
        return stopped(failure, "reading " + quotedName(utf8Path) + " needed more than the reader's "
                                    + ReaderText::gigabytes(memoryLimit()).toStdString() + " of memory");
    case ReaderChild::End::Crashed:
        return stopped(failure, "its reader stopped while reading " + quotedName(utf8Path));
    }
    ReaderMessage::Answer answer;
    const bool whole = ReaderMessage::decode(bytes, answer);
    // An answer that does not decode passes this branch by and ends as incomplete below.
    if (whole && answer.exit == ReaderMessage::Exit::Refused) {
        if (fd >= 0)
            close(fd);
        failure = answer.text.toStdString();
        return Outcome::Refused;
    }
    // Filled separately, so a reply that fails halfway does not touch the caller's image and info.
    cv::Mat read;
    Zanther::FileInfo readInfo;
    const bool taken = whole && fd >= 0 && ReaderReply::readPhoto(fd, read, readInfo);
    if (fd >= 0)
        close(fd);
    if (!taken)
        return stopped(failure, "the reader's answer for " + quotedName(utf8Path) + " was incomplete");
    image = read;
    info = std::move(readInfo);
    // Only a successful read keeps its reader. On the other paths `child` is destroyed when the
    // function returns.
    const std::lock_guard<std::mutex> lock(spareMutex);
    lastReader = std::move(child);
    return Outcome::Read;
}
