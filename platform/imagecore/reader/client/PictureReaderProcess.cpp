/*
 * Keeps one picture reader running across requests and replaces it after a failure. The public
 * calls fill an Exchange; exchange() waits for its turn, starts a reader if there is none, asks it
 * and sorts the result into an Outcome. For pixels, picture() then turns the memory file into a
 * QImage and checks it against the request. A background thread ends a reader left idle; m_mutex
 * is held for the whole exchange, so it cannot end one at work.
 */
#include "PictureReaderProcess.h"

#include "BoundedImageReader.h"
#include "ImageReaderProcess.h"
#include "ReaderMessage.h"
#include "PixelBudget.h"
#include "ReaderChild.h"
#include "ReaderQueue.h"
#include "ReaderReply.h"
#include "ReaderSandbox.h"
#include "ReaderSpawn.h"
#include "ReaderText.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <QScopeGuard>
#include <algorithm>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

// Why a request that ended as `end` was not answered.
QString whyStopped(ReaderChild::End end, const QString& path, std::chrono::milliseconds timeLimit,
                   std::int64_t memoryLimit)
{
    switch (end) {
    // Answered gets here when an answer came but could not be used, and takes the last sentence.
    // exchange() returns on Cancelled before it asks for a reason.
    case ReaderChild::End::Answered:
    case ReaderChild::End::Cancelled:
        break;
    case ReaderChild::End::NotStarted:
        return "the reader for " + ReaderText::quotedName(path) + " could not be started";
    case ReaderChild::End::TimedOut:
        // Divided as a double, so a limit of 1500 ms reads as 1.5 seconds.
        return QStringLiteral("reading %1 made no progress for %2 seconds")
            .arg(ReaderText::quotedName(path))
            .arg(double(timeLimit.count()) / 1000.0);
    case ReaderChild::End::OutOfMemory:
        return "reading " + ReaderText::quotedName(path) + " needed more than the reader's "
            + ReaderText::gigabytes(memoryLimit) + " of memory";
    case ReaderChild::End::Crashed:
        return "its reader stopped while reading " + ReaderText::quotedName(path);
    }
    return "the reader's answer for " + ReaderText::quotedName(path) + " was incomplete";
}

} // namespace

// One request with what came back for it. Whoever calls exchange() has to close `fd` if it is not
// negative, whatever the outcome.
struct PictureReaderProcess::Exchange
{
    ReaderMessage::Request request;
    ReaderMessage::Answer answer;
    int fd = -1;
    QString failure;
};

// The thread in m_idleEnd runs endWhenIdle() at once, so the members that function uses must be
// declared, and thus initialised, before it.
PictureReaderProcess::PictureReaderProcess(std::int64_t maxPixels, std::chrono::milliseconds timeLimit,
                                           std::chrono::milliseconds idle)
    : m_maxPixels(maxPixels)
    , m_timeLimit(timeLimit)
    , m_idle(idle)
    , m_queue(std::make_unique<ReaderQueue>())
    , m_idleEnd([this] { endWhenIdle(); })
{
}

PictureReaderProcess::~PictureReaderProcess()
{
    {
        // Set under the mutex, so the idle thread either sees the flag before it waits or is
        // already waiting and gets the notification. Without the lock the wake-up could fall in
        // between and join() would hang.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_destroyed = true;
    }
    m_requested.notify_one();
    m_idleEnd.join();
}

// Each round looks at the state afresh, so early wake-ups do no harm. With an idle time of 60 s
// and a request ending at second 100, it sleeps until 160; if another ended at 130, the next round
// sleeps until 190.
void PictureReaderProcess::endWhenIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_destroyed) {
        if (!m_child) {
            m_requested.wait(lock);
        } else if (std::chrono::steady_clock::now() - m_lastRequest >= m_idle) {
            // Destroyed with the mutex held, so a request arriving now waits and then starts a new
            // reader.
            m_child.reset();
        } else {
            m_requested.wait_until(lock, m_lastRequest + m_idle);
        }
    }
}

// Created on first use and shared by the whole program; its destructor joins the idle thread at
// program exit.
PictureReaderProcess& PictureReaderProcess::thumbnails()
{
    static PictureReaderProcess reader(BoundedImageReader::thumbnailPixels, ImageReaderProcess::timeLimit);
    return reader;
}

PictureReaderProcess& PictureReaderProcess::wholePictures()
{
    // Zero means no pixel limit of its own, which memoryLimit() turns into the full budget.
    static PictureReaderProcess reader(0, ImageReaderProcess::timeLimit);
    return reader;
}

std::int64_t PictureReaderProcess::memoryLimit() const
{
    // The smaller of the two limits counts: with a budget of 100 million pixels, a limit of 10
    // million gives 10 million, while 200 million or zero gives 100 million.
    const std::int64_t pixels = m_maxPixels > 0 ? std::min(m_maxPixels, PixelBudget::maxPixels())
                                                : PixelBudget::maxPixels();
    return ReaderSandbox::memoryLimit(pixels);
}

PictureReaderProcess::Outcome PictureReaderProcess::exchange(Exchange& exchange,
                                                            const ImageReaderProcess::CancelToken& cancel)
{
    const QString& path = exchange.request.path;
    exchange.request.seam = QString::fromUtf8(qgetenv("ZV_READER_SEAM"));
    exchange.request.maxPixels = m_maxPixels;
    // The reader draws nothing: the windows draw meanwhile (a texture layer
    // asks from its render thread), also while this request waits its turn.
    const TGLDriverLock::Pause reading;
    // A request cancelled while it waits returns before the guard below exists, so it does not
    // leave a turn it never had.
    if (!m_queue->enter(cancel))
        return Outcome::Cancelled;
    // Declared before the lock and so destroyed after it: the mutex is free by the time the next
    // request gets its turn.
    const auto turnEnds = qScopeGuard([this] { m_queue->leave(); });
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Also the way back after a failure or an idle end, both of which leave m_child empty.
    if (!m_child)
        m_child = std::make_unique<ReaderChild>(ImageReaderProcess::program().toStdString(), memoryLimit(),
                                                std::vector<std::string>{"--pictures"});
    QByteArray answer;
    const int file = openForReader(path.toStdString());
    const ReaderChild::End end = m_child->ask(ReaderMessage::encode(exchange.request), file, m_timeLimit,
                                              [cancel] { return cancel.isCancelled(); }, answer, exchange.fd);
    if (file >= 0)
        close(file);
    // Taken after the exchange, so idle time counts from its end, however long the read took. The
    // notification wakes the idle thread, which sleeps without a deadline while there is no
    // reader.
    m_lastRequest = std::chrono::steady_clock::now();
    m_requested.notify_one();
    // A refusal is a proper answer, so the reader is kept for the next request. An answer that
    // does not decode goes on below with `end` still Answered.
    if (end == ReaderChild::End::Answered && ReaderMessage::decode(answer, exchange.answer))
        return exchange.answer.exit == ReaderMessage::Exit::Read ? Outcome::Read : Outcome::Refused;
    // Done for a cancelled request too, so that no late answer to it can be taken for the answer
    // to the next one.
    m_child.reset(); // the next request starts a new reader
    if (end == ReaderChild::End::Cancelled)
        return Outcome::Cancelled;
    exchange.failure = whyStopped(end, path, m_timeLimit, memoryLimit());
    qWarning().noquote() << "PictureReaderProcess::exchange() - the picture could not be read:" << exchange.failure;
    return Outcome::Stopped;
}

// Takes the exchange by reference, so its callers can read the sizes from `asked.answer`
// afterwards.
PictureReaderProcess::Outcome PictureReaderProcess::picture(Exchange& asked, QImage& image, QString& failure,
                                                           const ImageReaderProcess::CancelToken& cancel)
{
    Outcome outcome = exchange(asked, cancel);
    QImage read;
    if (outcome == Outcome::Read) {
        // An answer without a memory file gives a null image here and is reported as incomplete.
        read = asked.fd >= 0 ? ReaderReply::readPicture(asked.fd, m_maxPixels) : QImage();
        // The size of the pixels has to fit both the request and what the answer says of them;
        // otherwise a Read becomes Stopped.
        if (read.isNull() || !ReaderMessage::holds(asked.request, asked.answer, read.size())) {
            read = QImage();
            outcome = Outcome::Stopped;
            asked.failure = whyStopped(ReaderChild::End::Answered, asked.request.path, m_timeLimit, memoryLimit());
        }
    }
    // Closed on each outcome, since exchange() may hand over a descriptor even when the picture is
    // not used.
    if (asked.fd >= 0)
        close(asked.fd);
    // The image is assigned only on Read and the failure only on Refused or Stopped; a cancelled
    // request changes neither.
    switch (outcome) {
    case Outcome::Read:
        image = read;
        break;
    case Outcome::Refused:
        failure = asked.answer.text;
        break;
    case Outcome::Stopped:
        failure = asked.failure;
        break;
    case Outcome::Cancelled:
        break;
    }
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::read(const QString& path, const QSize& box, QImage& image,
                                                         QSize& declared, QString& failure,
                                                         const ImageReaderProcess::CancelToken& cancel)
{
    Exchange asked;
    // The seam and the pixel limit are filled in by exchange().
    asked.request.kind = ReaderMessage::Kind::Picture;
    asked.request.path = path;
    asked.request.box = box;
    const Outcome outcome = picture(asked, image, failure, cancel);
    if (outcome == Outcome::Read)
        declared = asked.answer.declared;
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::readTexture(const QString& path, QImage& image, QString& failure)
{
    Exchange asked;
    asked.request.kind = ReaderMessage::Kind::Texture;
    asked.request.path = path;
    // Nobody else holds this new token, so the request cannot be cancelled through it.
    return picture(asked, image, failure, ImageReaderProcess::CancelToken());
}

PictureReaderProcess::Outcome PictureReaderProcess::readTextureLevel(const QString& path, const QSize& size,
                                                                     QImage& image, QSize& fullSize, int& levels,
                                                                     QString& failure)
{
    Exchange asked;
    asked.request.kind = ReaderMessage::Kind::TextureLevel;
    asked.request.path = path;
    // For this kind the box carries the size of the level wanted.
    asked.request.box = size;
    const Outcome outcome = picture(asked, image, failure, ImageReaderProcess::CancelToken());
    if (outcome == Outcome::Read) {
        // Both come from the answer and are set only on Read, so the caller's values stay as they
        // were otherwise.
        fullSize = asked.answer.stored;
        levels = asked.answer.levels;
    }
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::header(const QString& path, QSize& stored, QString& refusal,
                                                           QString& failure,
                                                           const ImageReaderProcess::CancelToken& cancel)
{
    Exchange asked;
    asked.request.kind = ReaderMessage::Kind::Header;
    asked.request.path = path;
    const Outcome outcome = exchange(asked, cancel);
    // No pixels are expected for a header, but a descriptor that came along must not stay open.
    if (asked.fd >= 0)
        close(asked.fd);
    if (outcome == Outcome::Cancelled)
        return outcome;
    if (outcome == Outcome::Stopped) {
        failure = asked.failure;
        return outcome;
    }
    // Reached for Refused as well, which is returned as Read: here a refusal is part of the
    // result, told by `refusal`, and not a failure of the request.
    stored = asked.answer.stored;
    refusal = asked.answer.refusal;
    return Outcome::Read;
}
