#pragma once

#include <chrono>
#include <cstdint>
#include <sys/types.h>

// The launched main program: its process id and the status word the wait fills.
class CZNProcess
{
public:
    CZNProcess() = default;
    // A child still running when the object goes is reaped by a later reapPending().
    ~CZNProcess();
    CZNProcess(const CZNProcess&) = delete;
    CZNProcess& operator=(const CZNProcess&) = delete;

    // Starts `path` with `argv`; the child calls nothing but execv and _exit.
    // True in the plug-in's process when a child exists.
    bool launch(const char* path, char* const argv[]);

    // One non-blocking look at the child: true while it runs.
    bool isRunning();
    // Polls for the child's end for at most `bound`; true when it was collected.
    bool reapWithin(std::chrono::milliseconds bound);

    // Collects the children of earlier runs that have ended since.
    static void reapPending();
    // Children of earlier runs not collected yet.
    static int pendingCount();

    pid_t pid() const { return m_pid; }
    int32_t status() const { return m_status; }

private:
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_collected = false;
};
