/*
 * Runs the request loop of the reader process on the packet socket at its standard input. Each
 * request is decoded, dispatched by its kind and answered before the next one is received. Pixels
 * go into a memory file whose descriptor travels with the answer; a header request sends back
 * sizes and text alone. Running out of memory ends the process with an exit code of its own.
 */
#include "PictureServer.h"

#include "BoundedImageReader.h"
#include "ImageIOManager.h"
#include "PictureMessage.h"
#include "PicturePixels.h"
#include "ReaderReply.h"
#include "ReaderTestSeam.h"
#include "ReaderWatch.h"
#include "TextureFile.h"
#include "TexturePicture.h"

#include <new>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

// Called by operator new when an allocation fails, in place of an exception. _exit() runs no
// destructors or exit handlers, which might need memory themselves; PictureChild::ended()
// recognises the code.
void memoryLimitReached()
{
    _exit(ReaderReply::OutOfMemory);
}

// The exit is Read even for a file the reader refuses: the refusal travels as text in its own
// field.
PictureMessage::Answer header(const PictureMessage::Request& request)
{
    const BoundedImageReader reader(request.path, request.maxPixels);
    PictureMessage::Answer answer;
    answer.exit = PictureMessage::Exit::Read;
    answer.declared = reader.size();
    answer.refusal = QString::fromStdString(reader.refusal());
    answer.stored = ImageIOManager::getImageSize(request.path);
    return answer;
}

// The picture read, or why not; `fd` its memory file.
PictureMessage::Answer handedOver(const QImage& image, const QString& failure, int& fd)
{
    // On both failure paths the exit keeps its default and `text` says why; only a written memory
    // file turns it into Read.
    PictureMessage::Answer answer;
    if (image.isNull()) {
        answer.text = failure;
        return answer;
    }
    fd = PicturePixels::write(image);
    if (fd < 0) {
        answer.text = QStringLiteral("its pixels could not be handed over");
        return answer;
    }
    answer.exit = PictureMessage::Exit::Read;
    return answer;
}

PictureMessage::Answer picture(const PictureMessage::Request& request, int& fd)
{
    BoundedImageReader reader(request.path, request.maxPixels);
    const QImage image = reader.read(request.box);
    PictureMessage::Answer answer = handedOver(image, reader.errorString(), fd);
    // Set whether or not the read succeeded, as it comes from the reader and not from the image.
    answer.declared = reader.size();
    return answer;
}

PictureMessage::Answer texture(const PictureMessage::Request& request, int& fd)
{
    std::string failure;
    const QImage image = TexturePicture::read(request.path, failure);
    PictureMessage::Answer answer = handedOver(image, QString::fromStdString(failure), fd);
    // Taken from the image itself, so it is 0 by 0 when the read failed.
    answer.declared = image.size();
    return answer;
}

PictureMessage::Answer textureLevel(const PictureMessage::Request& request, int& fd)
{
    // Sent as they stand if TextureFile::read() does not fill them in.
    QSize fullSize(-1, -1);
    int levels = 0;
    const QImage image = TextureFile::read(request.path, request.box, fullSize, levels);
    PictureMessage::Answer answer = handedOver(image, QStringLiteral("the texture could not be read"), fd);
    answer.declared = image.size();
    answer.stored = fullSize;
    answer.levels = levels;
    return answer;
}

// `fd` stays as the caller set it for a header request. A picture request leaves the switch and is
// served by the last line.
PictureMessage::Answer answered(const PictureMessage::Request& request, int& fd)
{
    switch (request.kind) {
    case PictureMessage::Kind::Header:
        return header(request);
    case PictureMessage::Kind::Texture:
        return texture(request, fd);
    case PictureMessage::Kind::TextureLevel:
        return textureLevel(request, fd);
    case PictureMessage::Kind::Picture:
        break;
    }
    return picture(request, fd);
}

} // namespace

int PictureServer::serve()
{
    // Installed before the first request, so that an allocation failing in a decoder ends the
    // process with the right code.
    std::set_new_handler(memoryLimitReached);
    ReaderWatch::start(STDIN_FILENO);
    QByteArray bytes;
    int carried = -1;
    while (PictureMessage::receive(STDIN_FILENO, bytes, carried)) {
        // No request kind uses a descriptor sent along. Closing it here keeps them from piling up
        // over many requests.
        if (carried >= 0)
            close(carried);
        PictureMessage::Request request;
        // A message that does not decode ends the process; the other side sees the socket close.
        if (!PictureMessage::decode(bytes, request))
            return ReaderReply::BadUse;
        takeReaderTestSeam(request.seam.toStdString(), request.path.toStdString());
        int fd = -1;
        const PictureMessage::Answer answer = answered(request, fd);
        const bool sent = PictureMessage::send(STDIN_FILENO, PictureMessage::encode(answer), fd);
        // Closed whether or not the answer went out, so the loop holds no memory file from one
        // request to the next.
        if (fd >= 0)
            close(fd);
        if (!sent)
            return ReaderReply::BadUse;
    }
    return ReaderReply::Read;
}

} // namespace detail
} // namespace Imagecore
