#include "PictureServer.h"

#include "BoundedImageReader.h"
#include "ImageFileReader.h"
#include "PictureMessage.h"
#include "ReaderReply.h"
#include "ReaderSandbox.h"
#include "ReaderTestSeam.h"
#include "ReaderWatch.h"
#include "TextureFile.h"
#include "TexturePicture.h"

#include <QBuffer>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

PictureMessage::Answer header(const PictureMessage::Request& request, int file)
{
    const BoundedImageReader reader(file, request.maxPixels);
    PictureMessage::Answer answer;
    answer.exit = PictureMessage::Exit::Read;
    answer.declared = reader.size();
    answer.refusal = QString::fromStdString(reader.refusal());
    answer.stored = ImageFileReader::storedSize(file >= 0 ? FileBytes::read(file) : FileBytes(),
                                                request.path.toStdString());
    return answer;
}

// A new memory file holding the picture, sealed; -1 when it cannot be made.
int replyOf(const QImage& image)
{
    const int fd = ReplyMemory::newFile("zv-picture");
    ReplyMemory memory(fd);
    if (fd >= 0 && ReaderReply::write(memory, image))
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

// The picture read, or why not; `fd` its memory file.
PictureMessage::Answer handedOver(const QImage& image, const QString& failure, int& fd)
{
    PictureMessage::Answer answer;
    if (image.isNull()) {
        answer.text = failure;
        return answer;
    }
    fd = replyOf(image);
    if (fd < 0) {
        answer.text = QStringLiteral("its pixels could not be handed over");
        return answer;
    }
    answer.exit = PictureMessage::Exit::Read;
    return answer;
}

PictureMessage::Answer picture(const PictureMessage::Request& request, int file, int& fd)
{
    BoundedImageReader reader(file, request.maxPixels);
    const QImage image = reader.read(request.box);
    PictureMessage::Answer answer = handedOver(image, reader.errorString(), fd);
    answer.declared = reader.size();
    return answer;
}

PictureMessage::Answer texture(const PictureMessage::Request& request, int file, int& fd)
{
    std::string failure;
    const QImage image = TexturePicture::read(file, request.path, failure);
    PictureMessage::Answer answer = handedOver(image, QString::fromStdString(failure), fd);
    answer.declared = image.size();
    return answer;
}

PictureMessage::Answer textureLevel(const PictureMessage::Request& request, int file, int& fd)
{
    QSize fullSize(-1, -1);
    int levels = 0;
    const QImage image = TextureFile::read(file, request.path, request.box, fullSize, levels);
    PictureMessage::Answer answer = handedOver(image, QStringLiteral("the texture could not be read"), fd);
    answer.declared = image.size();
    answer.stored = fullSize;
    answer.levels = levels;
    return answer;
}

// The request on the file it carried (-1: none); `fd` the answer's memory file.
PictureMessage::Answer answerTo(const PictureMessage::Request& request, int file, int& fd)
{
    switch (request.kind) {
    case PictureMessage::Kind::Header:
        return header(request, file);
    case PictureMessage::Kind::Texture:
        return texture(request, file, fd);
    case PictureMessage::Kind::TextureLevel:
        return textureLevel(request, file, fd);
    case PictureMessage::Kind::Picture:
        break;
    }
    return picture(request, file, fd);
}

void silent(QtMsgType, const QMessageLogContext&, const QString&) {}

// A small picture of each kind read the whole way, unheard, by Qt's readers
// (every one asked whether it knows a file no reader knows) and as a
// texture: every plugin and library is loaded before the filter allows no
// more files.
void loadDecoders()
{
    const QtMessageHandler logging = qInstallMessageHandler(silent);
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    for (const char* kind : {"PNG", "JPEG", "TIFF", "BMP", "GIF", "WEBP", ""}) {
        QByteArray bytes("not a picture");
        QBuffer buffer(&bytes);
        if (*kind && buffer.open(QIODevice::WriteOnly))
            small.save(&buffer, kind);
        buffer.close();
        const int fd = memfd_create("zv-reader-decoder", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()) {
            std::string failure;
            BoundedImageReader(fd, 0).read(QSize(4, 4));
            TexturePicture::read(fd, QStringLiteral("decoder.tif"), failure);
        }
        if (fd >= 0)
            close(fd);
    }
    qInstallMessageHandler(logging);
}

} // namespace

int PictureServer::serve()
{
    std::set_new_handler(ReaderReply::memoryLimitReached);
    ReaderWatch::start(STDIN_FILENO);
    loadDecoders();
    if (!ReaderSandbox::confine())
        return ReaderReply::BadUse;
    QByteArray bytes;
    int file = -1;
    while (PictureMessage::receive(STDIN_FILENO, bytes, file)) {
        PictureMessage::Request request;
        if (!PictureMessage::decode(bytes, request))
            return ReaderReply::BadUse;
        takeReaderTestSeam(request.seam.toStdString(), request.path.toStdString());
        int fd = -1;
        const PictureMessage::Answer answer = answerTo(request, file, fd);
        if (file >= 0)
            close(file);
        const bool sent = PictureMessage::send(STDIN_FILENO, PictureMessage::encode(answer), fd);
        if (fd >= 0)
            close(fd);
        if (!sent)
            return ReaderReply::BadUse;
    }
    return ReaderReply::Read;
}

} // namespace detail
} // namespace Imagecore
