#include "PictureServer.h"

#include "BoundedImageReader.h"
#include "ImageIOManager.h"
#include "PictureMessage.h"
#include "PicturePixels.h"
#include "ReaderReply.h"
#include "TexturePicture.h"

#include <QFileInfo>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Imagecore {
namespace detail {

namespace {

void memoryLimitReached()
{
    _exit(ReaderReply::OutOfMemory);
}

// What a test asked of the reader (ReaderSeam): "abort" for every picture,
// "abort <file name>" for that one, "hold" 10 s first, "swell" past its
// memory limit.
void takeTestSeam(const QString& seam, const QString& path)
{
    if (seam == QLatin1String("abort") || seam == QLatin1String("abort ") + QFileInfo(path).fileName()) {
        // At once, as a decoder's crash ends it: a handler the tests preload
        // (stacks by a debugger) would hold the reader for seconds first.
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    }
    if (seam == QLatin1String("hold"))
        std::this_thread::sleep_for(std::chrono::seconds(10));
    if (seam == QLatin1String("swell")) {
        // Address space, not touched: the limit is reached at once.
        std::vector<std::unique_ptr<char[]>> taken;
        for (;;)
            taken.emplace_back(new char[size_t(64) << 20]);
    }
}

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
    answer.declared = reader.size();
    return answer;
}

PictureMessage::Answer texture(const PictureMessage::Request& request, int& fd)
{
    std::string failure;
    const QImage image = TexturePicture::read(request.path, failure);
    PictureMessage::Answer answer = handedOver(image, QString::fromStdString(failure), fd);
    answer.declared = image.size();
    return answer;
}

PictureMessage::Answer answered(const PictureMessage::Request& request, int& fd)
{
    switch (request.kind) {
    case PictureMessage::Kind::Header:
        return header(request);
    case PictureMessage::Kind::Texture:
        return texture(request, fd);
    case PictureMessage::Kind::Picture:
        break;
    }
    return picture(request, fd);
}

} // namespace

int PictureServer::serve()
{
    std::set_new_handler(memoryLimitReached);
    QByteArray bytes;
    int carried = -1;
    while (PictureMessage::receive(STDIN_FILENO, bytes, carried)) {
        if (carried >= 0)
            close(carried);
        PictureMessage::Request request;
        if (!PictureMessage::decode(bytes, request))
            return ReaderReply::BadUse;
        takeTestSeam(request.seam, request.path);
        int fd = -1;
        const PictureMessage::Answer answer = answered(request, fd);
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
