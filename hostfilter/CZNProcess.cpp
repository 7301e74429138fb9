/*
 * Starts a child with fork and execv, then collects it through waitpid calls that return at once.
 * The object remembers whether its child was collected. If it goes away before that, the process
 * id moves to a list shared by the whole process, which reapPending() sweeps later.
 */
#include "CZNProcess.h"

#include "ZnTrace.h"

#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<pid_t>& pendingChildren()
{
    static std::vector<pid_t> children;
    return children;
}

} // namespace

CZNProcess::~CZNProcess()
{
    if (m_pid > 0 && !m_collected)
        pendingChildren().push_back(m_pid);
}

bool CZNProcess::launch(const char* path, char* const argv[])
{
    m_pid = fork();
    if (m_pid == 0) {
        execv(path, argv);
        _exit(127);
    }
    ZNTRACE("Kr-launch(), fork()", int(m_pid));
    return m_pid > 0;
}

bool CZNProcess::isRunning()
{
    if (m_pid <= 0 || m_collected)
        return false;
    // waitpid answers 0 while the child runs. Its id and the error -1 both set m_collected, so an
    // id the system may reuse is not waited for again.
    const pid_t answer = waitpid(m_pid, &m_status, WNOHANG);
    if (answer == 0)
        return true;
    // Ended and collected, or no longer ours to wait for.
    m_collected = true;
    return false;
}

bool CZNProcess::reapWithin(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (isRunning()) {
        // Tested after a look at the child, so a bound of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void CZNProcess::reapPending()
{
    std::vector<pid_t>& children = pendingChildren();
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        if (waitpid(*it, &status, WNOHANG) == 0)
            ++it;
        else
            it = children.erase(it);
    }
}

int CZNProcess::pendingCount()
{
    return int(pendingChildren().size());
}
