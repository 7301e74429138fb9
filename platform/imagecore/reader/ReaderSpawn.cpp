/*
 * Starts reader processes with the descriptors they expect and ends them again. The pid that
 * spawnReader() returns belongs to the caller, who has to reap it, through killReader() or a
 * waitpid() of its own.
 */
#include "ReaderSpawn.h"

#include <QDebug>
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace Imagecore {
namespace detail {

pid_t spawnReader(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<int, int>>& fds, std::int64_t memoryLimit, const char* caller)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate at `to` has no close-on-exec flag, so it survives exec even if `from` has it.
    for (const auto& [from, to] : fds)
        posix_spawn_file_actions_adddup2(&actions, from, to);
    // The pointers lead into `program` and `arguments`, which outlive the spawn call; the null
    // pointer ends the list.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn() returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        qWarning() << caller << "- cannot start" << program.c_str() << ":" << strerror(spawned);
        return -1;
    }
    const rlimit memory{rlim_t(memoryLimit), rlim_t(memoryLimit)};
    const rlimit noCore{0, 0};
    prlimit(pid, RLIMIT_AS, &memory, nullptr);
    prlimit(pid, RLIMIT_CORE, &noCore, nullptr);
    return pid;
}

// Waits for the killed process so that no zombie stays. Setting the pid to -1 makes a second call
// do nothing, and the check at the top matters because kill() takes zero and negative pids for
// process groups.
void killReader(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

} // namespace detail
} // namespace Imagecore
