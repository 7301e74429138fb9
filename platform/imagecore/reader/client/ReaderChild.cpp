#include "ReaderChild.h"

#include "ReaderMessage.h"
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

namespace {

// How often a running request looks whether it was cancelled.
const int kCancelLookMs = 20;

} // namespace

ReaderChild::ReaderChild(const std::string& program, std::int64_t memoryLimit,
                         const std::vector<std::string>& arguments)
{
    int sockets[2] = {-1, -1};
    // A socket: a reader gone before its request is no SIGPIPE, and the files go along.
    if (m_stall.readerEnd() < 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0) {
        qWarning() << "ReaderChild::ReaderChild() - no socket or pipe:" << strerror(errno);
        return;
    }
    m_pid = spawnReader(program, arguments,
                        {{sockets[1], STDIN_FILENO}, {m_stall.readerEnd(), ReaderWatch::progressFd}}, memoryLimit,
                        "ReaderChild::ReaderChild()");
    m_stall.handedOver();
    close(sockets[1]);
    m_socket = sockets[0];
}

ReaderChild::~ReaderChild()
{
    kill();
    if (m_socket >= 0)
        close(m_socket);
}

bool ReaderChild::waiting()
{
    return m_socket >= 0 && readerRuns(m_pid);
}

void ReaderChild::kill()
{
    killReader(m_pid);
}

ReaderChild::End ReaderChild::ended()
{
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == ReaderReply::OutOfMemory ? End::OutOfMemory : End::Crashed;
}

ReaderChild::End ReaderChild::ask(const QByteArray& request, int file, std::chrono::milliseconds limit,
                                  const std::function<bool()>& cancelled, QByteArray& answer, int& fd)
{
    fd = -1;
    if (!started())
        return End::NotStarted;
    // A reader gone before its request shows as its end below.
    if (!ReaderMessage::send(m_socket, request, file))
        qWarning() << "ReaderChild::ask() - the request did not reach the reader:" << strerror(errno);
    m_stall.start(limit);
    for (;;) {
        pollfd watched[] = {{m_socket, POLLIN, 0}, {m_stall.fd(), POLLIN, 0}};
        const int ready = poll(watched, 2, m_stall.waitMs(cancelled ? kCancelLookMs : int(limit.count())));
        if (ready > 0 && watched[0].revents != 0) {
            // Its answer, whole: it need not have ended yet.
            if (ReaderMessage::receive(m_socket, answer, fd))
                return End::Answered;
            // Its socket closed: it ended (or sent what no answer is).
            ::kill(m_pid, SIGKILL);
            return ended();
        }
        m_stall.takeReports();
        const bool stopped = cancelled && cancelled();
        if (stopped || m_stall.stalled() || (ready < 0 && errno != EINTR)) {
            kill();
            return stopped ? End::Cancelled : End::TimedOut;
        }
    }
}

} // namespace detail
} // namespace Imagecore
