/*
 * Packs a request into one message, magic number, seam and path, and unpacks it in the same order;
 * receive replaces its own fields only once the whole message has passed.
 */
#include "ReaderRequest.h"

#include "PictureMessage.h"

#include <QDataStream>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

const quint32 kMagic = 0x5a565252; // "ZVRR"

} // namespace

bool ReaderRequest::send(int socket, int fd) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kMagic << seam << path;
    return PictureMessage::send(socket, bytes, fd);
}

bool ReaderRequest::receive(int socket, int& fd)
{
    QByteArray bytes;
    if (!PictureMessage::receive(socket, bytes, fd))
        return false;
    QDataStream in(bytes);
    quint32 magic = 0;
    ReaderRequest read;
    in >> magic >> read.seam >> read.path;
    if (magic != kMagic || in.status() != QDataStream::Ok || !in.atEnd() || read.path.contains('\0')) {
        // A refused message may still have brought a descriptor, which would leak if left open.
        if (fd >= 0)
            close(fd);
        fd = -1;
        return false;
    }
    *this = read;
    return true;
}

} // namespace detail
} // namespace Imagecore
