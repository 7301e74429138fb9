#include "ReaderChild.h"

#include "ReaderReply.h"
#include "ReaderRequest.h"
#include "ReaderSpawn.h"
#include "ReaderWatch.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

// How often a running read looks whether it was cancelled.
const int kCancelLookMs = 20;

void closeFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

} // namespace

ReaderChild::ReaderChild(const std::string& program, std::int64_t memoryLimit)
{
    int request[2] = {-1, -1};
    int answer[2] = {-1, -1};
    m_reply = ReplyMemory::newFile("zv-reader-reply");
    // The request goes through a socket: a reader gone before it is no
    // SIGPIPE, and the file goes along.
    if (m_reply < 0 || m_stall.readerEnd() < 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, request) != 0
        || pipe2(answer, O_CLOEXEC) != 0) {
        qWarning() << "ReaderChild::ReaderChild() - no pipes or memory file:" << strerror(errno);
        for (int* fd : {&request[0], &request[1], &answer[0], &answer[1]})
            closeFd(*fd);
        return;
    }
    m_pid = spawnReader(program, {},
                        {{request[0], STDIN_FILENO},
                         {answer[1], STDOUT_FILENO},
                         {m_reply, ReaderReply::replyFd},
                         {m_stall.readerEnd(), ReaderWatch::progressFd}},
                        memoryLimit, "ReaderChild::ReaderChild()");
    m_stall.handedOver();
    closeFd(request[0]);
    closeFd(answer[1]);
    m_request = request[1];
    m_answer = answer[0];
}

ReaderChild::~ReaderChild()
{
    kill();
    for (int* fd : {&m_request, &m_answer, &m_reply})
        closeFd(*fd);
}

bool ReaderChild::waiting()
{
    return m_request >= 0 && readerRuns(m_pid);
}

void ReaderChild::kill()
{
    killReader(m_pid);
}

bool ReaderChild::drainOutput()
{
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(m_answer, buffer, sizeof buffer)) > 0)
        m_output.append(buffer, std::min(size_t(got), kLongestOutput - m_output.size()));
    return got == 0;
}

ReaderChild::End ReaderChild::read(const std::string& seam, const std::string& path, std::chrono::milliseconds limit,
                                   const std::function<bool()>& cancelled)
{
    if (!started())
        return End::NotStarted;
    const int file = openForReader(path);
    const ReaderRequest request{QByteArray::fromStdString(seam), QByteArray::fromStdString(path)};
    // A reader that died before its request shows as its end below.
    if (!request.send(m_request, file))
        qWarning() << "ReaderChild::read() - the request did not reach the reader:" << strerror(errno);
    if (file >= 0)
        close(file);
    fcntl(m_answer, F_SETFL, O_NONBLOCK);
    m_stall.start(limit);
    for (;;) {
        // Its answer, whole once it closed its output: it need not have
        // ended yet (letting go of its memory takes a while).
        if (drainOutput() && !m_output.empty()) {
            m_exitCode = static_cast<unsigned char>(m_output[0]);
            m_output.erase(0, 1);
            return End::Answered;
        }
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == m_pid) {
            m_pid = -1;
            drainOutput();
            if (WIFSIGNALED(status))
                return End::Crashed;
            m_exitCode = WEXITSTATUS(status);
            return End::Answered;
        }
        m_stall.takeReports();
        if (m_stall.stalled() || (cancelled && cancelled())) {
            const bool timedOut = m_stall.stalled();
            kill();
            return timedOut ? End::TimedOut : End::Cancelled;
        }
        // Its output, its progress, or its end (the pipe closes), or the next look.
        pollfd watched[] = {{m_answer, POLLIN, 0}, {m_stall.fd(), POLLIN, 0}};
        poll(watched, 2, m_stall.waitMs(kCancelLookMs));
    }
}

} // namespace detail
} // namespace Imagecore
