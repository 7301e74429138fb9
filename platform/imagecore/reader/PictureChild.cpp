/*
 * Keeps one reader process for many requests, joined to it by a socket pair. The constructor
 * starts it, ask() sends a request and polls for the answer, and a closed socket or a passed limit
 * ends the process; nothing here starts another in its place.
 */
#include "PictureChild.h"

#include "PictureMessage.h"
#include "ReaderReply.h"
#include "ReaderSpawn.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

PictureChild::PictureChild(const std::string& program, std::int64_t memoryLimit)
{
    int sockets[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning() << "PictureChild::PictureChild() - no socket:" << strerror(errno);
        return;
    }
    m_pid = spawnReader(program, {"--pictures"}, {{sockets[1], STDIN_FILENO}}, memoryLimit,
                        "PictureChild::PictureChild()");
    // Only the reader may hold this end: with a copy open here, its death would not show as a
    // closed socket and ask() would wait out its whole limit.
    close(sockets[1]);
    m_socket = sockets[0];
}

PictureChild::~PictureChild()
{
    kill();
    if (m_socket >= 0)
        close(m_socket);
}

void PictureChild::kill()
{
    killReader(m_pid);
}

PictureChild::End PictureChild::ended()
{
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the id may be given to another process, so it must not be signalled again.
    m_pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == ReaderReply::OutOfMemory ? End::OutOfMemory : End::Crashed;
}

PictureChild::End PictureChild::ask(const QByteArray& request, std::chrono::milliseconds limit, QByteArray& answer,
                                    int& fd)
{
    fd = -1;
    if (m_pid <= 0)
        return End::NotStarted;
    // A reader gone before its request shows as its end below.
    if (!PictureMessage::send(m_socket, request))
        qWarning() << "PictureChild::ask() - the request did not reach the reader:" << strerror(errno);
    const QDeadlineTimer deadline(limit);
    for (;;) {
        pollfd socket{m_socket, POLLIN, 0};
        // The deadline is fixed before the loop, so interrupted polls do not extend it; poll()
        // takes a negative wait as endless, hence the floor of zero.
        const int ready = poll(&socket, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (ready > 0) {
            if (PictureMessage::receive(m_socket, answer, fd))
                return End::Answered;
            // Its socket closed: it ended (or sent what no answer is).
            ::kill(m_pid, SIGKILL);
            // A reader that had already exited keeps its exit code despite the signal, so
            // OutOfMemory can still be told from a crash.
            return ended();
        }
        if (ready == 0 || (ready < 0 && errno != EINTR)) {
            kill();
            return End::TimedOut;
        }
    }
}

} // namespace detail
} // namespace Imagecore
