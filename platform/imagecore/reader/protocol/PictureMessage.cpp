/*
 * Carries requests for pictures and their answers over a socket, each as one message that may have
 * a file descriptor attached. Encoding puts a magic number before the fields; decoding demands
 * that number, a known enum value and a message used up to its last byte, and fills the caller's
 * object only then. A decoded answer is well formed but not yet fitting: holds() compares it and
 * the picture's size with what was asked. send() and receive() move the bytes and know nothing of
 * their content.
 */
#include "PictureMessage.h"

#include "PixelBudget.h"
#include "ReaderText.h"

#include <QDataStream>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

// The two numbers differ, so a request is not decoded as an answer or the other way round.
const quint32 kRequestMagic = 0x5a565051; // "ZVPQ"
const quint32 kAnswerMagic = 0x5a565041;  // "ZVPA"
// A path and a few sizes: far less than this.
const size_t kLargestMessage = 1 << 16;
// Levels halving a side of at most 2^31 down to 1.
const qint32 kMostLevels = 32;

template <typename Fill>
QByteArray encoded(quint32 magic, Fill fill)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic;
    fill(out);
    return bytes;
}

// Runs `take` only once the magic matches. Both too few bytes and bytes left over fail, so a
// message with a field more or less than expected is refused; `take` should therefore fill locals,
// as its callers do.
template <typename Take>
bool decoded(const QByteArray& bytes, quint32 magic, Take take)
{
    QDataStream in(bytes);
    quint32 read = 0;
    in >> read;
    if (read != magic)
        return false;
    take(in);
    return in.status() == QDataStream::Ok && in.atEnd();
}

// A picture is read only when the size its file declares is within the limit.
bool declaredWithin(const QSize& declared, std::int64_t maxPixels)
{
    // Multiplied in 64 bits: 60000 by 50000 is 3,000,000,000, more than an int holds.
    return declared.isValid() && !declared.isEmpty() && std::int64_t(declared.width()) * declared.height() <= maxPixels;
}

} // namespace

QByteArray PictureMessage::encode(const Request& request)
{
    return encoded(kRequestMagic, [&](QDataStream& out) {
        out << quint8(request.kind) << request.seam << request.path << request.box << request.maxPixels;
    });
}

QByteArray PictureMessage::encode(const Answer& answer)
{
    return encoded(kAnswerMagic, [&](QDataStream& out) {
        out << quint8(answer.exit) << answer.text << answer.declared << answer.stored << answer.refusal << answer.levels;
    });
}

bool PictureMessage::decode(const QByteArray& bytes, Request& request)
{
    Request read;
    quint8 kind = 0;
    const bool whole = decoded(bytes, kRequestMagic, [&](QDataStream& in) {
        in >> kind >> read.seam >> read.path >> read.box >> read.maxPixels;
    });
    // The number is checked before the cast to Kind. A kind added after TextureLevel needs this
    // bound moved.
    if (!whole || kind > quint8(Kind::TextureLevel))
        return false;
    read.kind = Kind(kind);
    request = read;
    return true;
}

bool PictureMessage::decode(const QByteArray& bytes, Answer& answer)
{
    Answer read;
    quint8 exit = 0;
    const bool whole = decoded(bytes, kAnswerMagic, [&](QDataStream& in) {
        in >> exit >> read.text >> read.declared >> read.stored >> read.refusal >> read.levels;
    });
    if (!whole || exit > quint8(Exit::Refused))
        return false;
    read.exit = Exit(exit);
    // Both texts reach the caller only in the form ReaderText::shown gives them.
    read.text = ReaderText::shown(read.text);
    read.refusal = ReaderText::shown(read.refusal);
    answer = read;
    return true;
}

bool PictureMessage::holds(const Request& asked, const Answer& answer, const QSize& picture)
{
    switch (asked.kind) {
    case Kind::Picture:
        // A limit of 0 or less in the request means the default from PixelBudget. An invalid box
        // sets no bounds; with a box of 200 by 100, a picture of 200 by 80 passes and one of 150
        // by 120 does not.
        return declaredWithin(answer.declared, asked.maxPixels > 0 ? asked.maxPixels : PixelBudget::maxPixels())
            && (!asked.box.isValid()
                || (picture.width() <= asked.box.width() && picture.height() <= asked.box.height()));
    case Kind::TextureLevel:
        return answer.levels >= 1 && answer.levels <= kMostLevels && picture.width() <= answer.stored.width()
            && picture.height() <= answer.stored.height();
    case Kind::Header:
    case Kind::Texture:
        break;
    }
    return true;
}

// Sends `bytes` as one message; a negative `fd` sends none along. The descriptor stays open here
// and is still the caller's to close.
bool PictureMessage::send(int socket, const QByteArray& bytes, int fd)
{
    iovec part{const_cast<char*>(bytes.constData()), size_t(bytes.size())};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* carried = CMSG_FIRSTHDR(&message);
        carried->cmsg_level = SOL_SOCKET;
        carried->cmsg_type = SCM_RIGHTS;
        // CMSG_LEN is the header and data without the padding at the end, which CMSG_SPACE counts
        // in for the buffer.
        carried->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(carried), &fd, sizeof fd);
    }
    ssize_t sent;
    // A signal that interrupts the call only repeats it. MSG_NOSIGNAL makes a closed peer an error
    // to return, where SIGPIPE would end the process by default.
    while ((sent = sendmsg(socket, &message, MSG_NOSIGNAL)) < 0 && errno == EINTR) {
    }
    return sent == ssize_t(bytes.size());
}

// Waits for one message. On true the caller owns `fd`, which is -1 if none came; on false `bytes`
// is unchanged and `fd` is -1.
bool PictureMessage::receive(int socket, QByteArray& bytes, int& fd)
{
    fd = -1;
    QByteArray buffer(int(kLargestMessage), '\0');
    iovec part{buffer.data(), kLargestMessage};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    // MSG_CMSG_CLOEXEC marks a received descriptor as it arrives, so a program started by another
    // thread cannot inherit it in between.
    while ((got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    for (cmsghdr* carried = CMSG_FIRSTHDR(&message); got >= 0 && carried; carried = CMSG_NXTHDR(&message, carried)) {
        if (carried->cmsg_level == SOL_SOCKET && carried->cmsg_type == SCM_RIGHTS)
            std::memcpy(&fd, CMSG_DATA(carried), sizeof fd);
    }
    // 0 means the peer has closed, and the flags tell of data or descriptors cut short. A
    // descriptor that came with such a message is already open in this process, so it is closed
    // here or it would leak.
    if (got <= 0 || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC))) {
        if (fd >= 0)
            close(fd);
        fd = -1;
        return false;
    }
    buffer.resize(int(got));
    bytes = buffer;
    return true;
}

} // namespace detail
} // namespace Imagecore
