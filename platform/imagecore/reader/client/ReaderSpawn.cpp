/*
 * Launches a reader process with a trimmed environment and descriptor table, and later ends or
 * reaps it. The pid that spawnReader() returns is then passed by reference to killReader() and
 * readerRuns(), which set it to -1 once the child has been waited for. That keeps a number the
 * system may have reused from being signalled as if it were still the reader.
 */
#include "ReaderSpawn.h"

#include "ReaderSandbox.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Imagecore {
namespace detail {

namespace {

// What the reader's libraries are found and run by; the display, the
// session's bus and the rest of the person's environment stay with the program.
const char* const kKeptVariables[] = {"LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS",
                                      "UBSAN_OPTIONS", "TSAN_OPTIONS"};

std::vector<std::string> readerEnvironment()
{
    std::vector<std::string> kept;
    // environ itself may be null, as after clearenv(), so the pointer is tested before what it
    // points to.
    for (char** variable = environ; variable && *variable; ++variable) {
        const std::string entry(*variable);
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(std::begin(kKeptVariables), std::end(kKeptVariables), name) != std::end(kKeptVariables))
            kept.push_back(entry);
    }
    return kept;
}

// The list borrows the characters of `texts`, so `texts` must outlive it unchanged; the null at
// the end is what argv and envp are terminated by.
std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (const std::string& text : texts)
        list.push_back(const_cast<char*>(text.c_str()));
    list.push_back(nullptr);
    return list;
}

} // namespace

pid_t spawnReader(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<int, int>>& fds, std::int64_t memoryLimit, const char* caller)
{
    ReaderSandbox::tellWhenUnavailable();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::vector<int> kept{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    // The child carries these out in order, so a `to` must not be the `from` of a later pair: it
    // would be replaced before it is copied.
    for (const auto& [from, to] : fds) {
        posix_spawn_file_actions_adddup2(&actions, from, to);
        kept.push_back(to);
    }
    // Every other descriptor of the program, close-on-exec or not.
    const int highest = *std::max_element(kept.begin(), kept.end());
    // With targets 3 and 5, highest is 5: this closes 4, and the call below closes 6 and up.
    for (int fd = STDERR_FILENO + 1; fd < highest; ++fd) {
        if (std::find(kept.begin(), kept.end(), fd) == kept.end())
            posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions, highest + 1);
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    texts.insert(texts.end(), {std::string(ReaderSandbox::memoryArgument), std::to_string(memoryLimit)});
    std::vector<char*> argv = pointers(texts);
    const std::vector<std::string> environment = readerEnvironment();
    std::vector<char*> envp = pointers(environment);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, so `spawned` goes to strerror, not errno.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        qWarning() << caller << "- cannot start" << program.c_str() << ":" << strerror(spawned);
        return -1;
    }
    return pid;
}

int openForReader(const std::string& path)
{
    // Not blocking on a pipe's name.
    return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

void killReader(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
}

bool readerRuns(pid_t& pid)
{
    if (pid <= 0)
        return false;
    // 0 means a child that has not ended; anything else means it was reaped just now or cannot be
    // waited for.
    if (waitpid(pid, nullptr, WNOHANG) == 0)
        return true;
    pid = -1;
    return false;
}

} // namespace detail
} // namespace Imagecore
