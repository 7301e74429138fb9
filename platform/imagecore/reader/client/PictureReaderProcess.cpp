#include "PictureReaderProcess.h"

#include "BoundedImageReader.h"
#include "ImageReaderProcess.h"
#include "PictureChild.h"
#include "PictureMessage.h"
#include "PixelBudget.h"
#include "ReaderReply.h"
#include "ReaderSandbox.h"
#include "ReaderSpawn.h"
#include "ReaderText.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <algorithm>
#include <unistd.h>

using namespace Imagecore::detail;

namespace {

// Why a request that ended as `end` was not answered.
QString whyStopped(PictureChild::End end, const QString& path, std::chrono::milliseconds timeLimit,
                   std::int64_t memoryLimit)
{
    switch (end) {
    case PictureChild::End::Answered:
        break;
    case PictureChild::End::NotStarted:
        return "the reader for " + ReaderText::quotedName(path) + " could not be started";
    case PictureChild::End::TimedOut:
        return QStringLiteral("reading %1 made no progress for %2 seconds")
            .arg(ReaderText::quotedName(path))
            .arg(double(timeLimit.count()) / 1000.0);
    case PictureChild::End::OutOfMemory:
        return "reading " + ReaderText::quotedName(path) + " needed more than the reader's "
            + ReaderText::gigabytes(memoryLimit) + " of memory";
    case PictureChild::End::Crashed:
        return "its reader stopped while reading " + ReaderText::quotedName(path);
    }
    return "the reader's answer for " + ReaderText::quotedName(path) + " was incomplete";
}

} // namespace

struct PictureReaderProcess::Exchange
{
    PictureMessage::Request request;
    PictureMessage::Answer answer;
    int fd = -1;
    QString failure;
};

PictureReaderProcess::PictureReaderProcess(std::int64_t maxPixels, std::chrono::milliseconds timeLimit,
                                           std::chrono::milliseconds idle)
    : m_maxPixels(maxPixels)
    , m_timeLimit(timeLimit)
    , m_idle(idle)
    , m_idleEnd([this] { endWhenIdle(); })
{
}

PictureReaderProcess::~PictureReaderProcess()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_destroyed = true;
    }
    m_requested.notify_one();
    m_idleEnd.join();
}

void PictureReaderProcess::endWhenIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_destroyed) {
        if (!m_child) {
            m_requested.wait(lock);
        } else if (std::chrono::steady_clock::now() - m_lastRequest >= m_idle) {
            m_child.reset();
        } else {
            m_requested.wait_until(lock, m_lastRequest + m_idle);
        }
    }
}

PictureReaderProcess& PictureReaderProcess::thumbnails()
{
    static PictureReaderProcess reader(BoundedImageReader::thumbnailPixels, ImageReaderProcess::timeLimit);
    return reader;
}

PictureReaderProcess& PictureReaderProcess::wholePictures()
{
    static PictureReaderProcess reader(0, ImageReaderProcess::timeLimit);
    return reader;
}

std::int64_t PictureReaderProcess::memoryLimit() const
{
    const std::int64_t pixels = m_maxPixels > 0 ? std::min(m_maxPixels, PixelBudget::maxPixels())
                                                : PixelBudget::maxPixels();
    return ReaderSandbox::memoryLimit(pixels);
}

PictureReaderProcess::Outcome PictureReaderProcess::exchange(Exchange& exchange)
{
    const QString& path = exchange.request.path;
    exchange.request.seam = QString::fromUtf8(qgetenv("ZV_READER_SEAM"));
    exchange.request.maxPixels = m_maxPixels;
    // The reader draws nothing: the windows draw meanwhile (a texture layer
    // asks from its render thread), also while this request waits its turn.
    const TGLDriverLock::Pause reading;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_child)
        m_child = std::make_unique<PictureChild>(ImageReaderProcess::program().toStdString(), memoryLimit());
    QByteArray answer;
    const int file = openForReader(path.toStdString());
    const PictureChild::End end
        = m_child->ask(PictureMessage::encode(exchange.request), file, m_timeLimit, answer, exchange.fd);
    if (file >= 0)
        close(file);
    m_lastRequest = std::chrono::steady_clock::now();
    m_requested.notify_one();
    if (end == PictureChild::End::Answered && PictureMessage::decode(answer, exchange.answer))
        return exchange.answer.exit == PictureMessage::Exit::Read ? Outcome::Read : Outcome::Refused;
    m_child.reset(); // the next request starts a new reader
    exchange.failure = whyStopped(end, path, m_timeLimit, memoryLimit());
    qWarning().noquote() << "PictureReaderProcess::exchange() - the picture could not be read:" << exchange.failure;
    return Outcome::Stopped;
}

PictureReaderProcess::Outcome PictureReaderProcess::picture(Exchange& asked, QImage& image, QString& failure)
{
    Outcome outcome = exchange(asked);
    QImage read;
    if (outcome == Outcome::Read) {
        read = asked.fd >= 0 ? ReaderReply::readPicture(asked.fd, m_maxPixels) : QImage();
        if (read.isNull() || !PictureMessage::holds(asked.request, asked.answer, read.size())) {
            read = QImage();
            outcome = Outcome::Stopped;
            asked.failure = whyStopped(PictureChild::End::Answered, asked.request.path, m_timeLimit, memoryLimit());
        }
    }
    if (asked.fd >= 0)
        close(asked.fd);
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
    }
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::read(const QString& path, const QSize& box, QImage& image,
                                                         QSize& declared, QString& failure)
{
    Exchange asked;
    asked.request.kind = PictureMessage::Kind::Picture;
    asked.request.path = path;
    asked.request.box = box;
    const Outcome outcome = picture(asked, image, failure);
    if (outcome == Outcome::Read)
        declared = asked.answer.declared;
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::readTexture(const QString& path, QImage& image, QString& failure)
{
    Exchange asked;
    asked.request.kind = PictureMessage::Kind::Texture;
    asked.request.path = path;
    return picture(asked, image, failure);
}

PictureReaderProcess::Outcome PictureReaderProcess::readTextureLevel(const QString& path, const QSize& size,
                                                                     QImage& image, QSize& fullSize, int& levels,
                                                                     QString& failure)
{
    Exchange asked;
    asked.request.kind = PictureMessage::Kind::TextureLevel;
    asked.request.path = path;
    asked.request.box = size;
    const Outcome outcome = picture(asked, image, failure);
    if (outcome == Outcome::Read) {
        fullSize = asked.answer.stored;
        levels = asked.answer.levels;
    }
    return outcome;
}

PictureReaderProcess::Outcome PictureReaderProcess::header(const QString& path, QSize& stored, QString& refusal,
                                                           QString& failure)
{
    Exchange asked;
    asked.request.kind = PictureMessage::Kind::Header;
    asked.request.path = path;
    const Outcome outcome = exchange(asked);
    if (asked.fd >= 0)
        close(asked.fd);
    if (outcome == Outcome::Stopped) {
        failure = asked.failure;
        return outcome;
    }
    stored = asked.answer.stored;
    refusal = asked.answer.refusal;
    return Outcome::Read;
}
