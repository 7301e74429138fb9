/*
 * Runs one reader process and exchanges packets with it over a socket pair. A failed start does
 * not throw but shows as NotStarted from ask(). ask() sends a request, then watches the socket and
 * the progress pipe together until an answer comes, the process ends or its progress stalls. After
 * an end other than Answered the process has been reaped, and later calls return NotStarted.
 */
#include "PictureChild.h"

#include "PictureMessage.h"
#include "ReaderReply.h"
#include "ReaderSpawn.h"
#include "ReaderWatch.h"

#include <QDebug>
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
    if (m_stall.readerEnd() < 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning() << "PictureChild::PictureChild() - no socket or pipe:" << strerror(errno);
        return;
    }
    m_pid = spawnReader(program, {"--pictures"},
                        {{sockets[1], STDIN_FILENO}, {m_stall.readerEnd(), ReaderWatch::progressFd}}, memoryLimit,
                        "PictureChild::PictureChild()");
    m_stall.handedOver();
    // The child has its own copy. Were this one left open, the death of the reader would not show
    // as a closed socket on the other end.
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

// Blocks until the process is gone, so ask() sends SIGKILL first. A process that had already
// exited keeps its status, which is how OutOfMemory is still told from a crash.
PictureChild::End PictureChild::ended()
{
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == ReaderReply::OutOfMemory ? End::OutOfMemory : End::Crashed;
}

PictureChild::End PictureChild::ask(const QByteArray& request, int file, std::chrono::milliseconds limit,
                                    QByteArray& answer, int& fd)
{
    fd = -1;
    if (m_pid <= 0)
        return End::NotStarted;
    // A reader gone before its request shows as its end below.
    if (!PictureMessage::send(m_socket, request, file))
        qWarning() << "PictureChild::ask() - the request did not reach the reader:" << strerror(errno);
    m_stall.start(limit);
    for (;;) {
        pollfd watched[] = {{m_socket, POLLIN, 0}, {m_stall.fd(), POLLIN, 0}};
        const int ready = poll(watched, 2, m_stall.waitMs(int(limit.count())));
        // Tests for any event, as a closed socket may report POLLHUP without POLLIN. The socket
        // comes before the stall check, so an answer that arrives at the last moment still counts.
        if (ready > 0 && watched[0].revents != 0) {
            if (PictureMessage::receive(m_socket, answer, fd))
                return End::Answered;
            // Its socket closed: it ended (or sent what no answer is).
            ::kill(m_pid, SIGKILL);
            return ended();
        }
        // Taken before stalled() is asked, so progress already waiting in the pipe is counted. An
        // interrupted poll() just goes round again.
        m_stall.takeReports();
        if (m_stall.stalled() || (ready < 0 && errno != EINTR)) {
            kill();
            return End::TimedOut;
        }
    }
}

} // namespace detail
} // namespace Imagecore
