/*
 * Spawns a child program with its standard output and error sent to two temporary files, then
 * follows it by polling. The calls go in order: setEnv(), start(), any number of isRunning() or
 * waitForError(), then wait(). The poll that sees the child end also reaps it and stores the
 * status that wait() later decodes, so the process id, the exited flag and the status belong
 * together.
 */
#include "ZvProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zvtest {

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty one.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkstemp creates the file, which reserves the name; the descriptor is closed because the child
// opens the file again by its path.
std::string tempPath()
{
    char path[] = "/tmp/zvprocXXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0)
        close(fd);
    return path;
}

// The environment entry that preloads the crash-stacks library ahead of what
// `current` (an LD_PRELOAD entry, or empty) preloads already.
std::string withCrashStacks(const std::string& current)
{
#ifdef ZV_CRASH_STACKS
    // With "LD_PRELOAD=/a.so" the rest becomes " /a.so", so the library comes first and the old
    // list follows after a space.
    const std::string prefix = "LD_PRELOAD=";
    const std::string rest = current.empty() ? std::string() : " " + current.substr(prefix.size());
    return prefix + ZV_CRASH_STACKS + rest;
#else
    // An empty entry stays empty here, which tells start() to add no LD_PRELOAD at all.
    return current;
#endif
}

bool isPreload(const std::string& entry)
{
    return entry.compare(0, 11, "LD_PRELOAD=") == 0;
}

} // namespace

ZvProcess::ZvProcess(std::string program, std::vector<std::string> argv)
    : m_program(std::move(program))
    , m_argv(std::move(argv))
{
}

void ZvProcess::setEnv(const std::string& name, const std::string& value)
{
    // The "=" belongs to the prefix, so setting HOME leaves an entry such as HOME_X alone. A
    // second call for a name replaces the first, which keeps one entry per name.
    const std::string prefix = name + "=";
    m_env.erase(std::remove_if(m_env.begin(), m_env.end(),
                               [&](const std::string& entry) { return entry.compare(0, prefix.size(), prefix) == 0; }),
                m_env.end());
    m_env.push_back(prefix + value);
}

bool ZvProcess::start()
{
    m_outPath = tempPath();
    m_errPath = tempPath();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, m_outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, m_errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // These pointers lead into the strings of m_argv, whose first element is the argv[0] the child
    // sees; the file to run is m_program, named separately.
    std::vector<char*> argv;
    for (std::string& a : m_argv)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The parent's environment, with our variables replacing same-named ones.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& own : m_env)
            replaced = replaced || own.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), m_env.begin(), m_env.end());
    // Searched after the merge, so a preload list from setEnv() or from the parent is extended
    // rather than replaced.
    const auto preload = std::find_if(env.begin(), env.end(), isPreload);
    if (preload != env.end())
        *preload = withCrashStacks(*preload);
    else if (const std::string own = withCrashStacks({}); !own.empty())
        env.push_back(own);
    // Pointers are taken only once `env` is complete: a later push_back could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    const int rc = posix_spawn(&pid, m_program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number, not -1. After a failure m_pid is -1, so isRunning() is
    // false and wait() does not block.
    m_pid = rc == 0 ? pid : -1;
    return rc == 0;
}

bool ZvProcess::isRunning()
{
    if (m_pid < 0 || m_exited)
        return false;
    // WNOHANG gives 0 while the child runs. Its id comes back once, when it is reaped, and
    // m_exited then keeps later calls from asking for it again.
    if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_exited = true;
    return !m_exited;
}

bool ZvProcess::waitForError(const std::string& text, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The whole file is read again on each turn, and before the process is checked, so text that
    // is already there counts even if the program has ended.
    while (readFile(m_errPath).find(text) == std::string::npos) {
        if (!isRunning() || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

ProcessResult ZvProcess::wait(int timeoutMs)
{
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(m_pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait collects the child and leaves no
            // zombie behind.
            waitpid(m_pid, &m_status, 0);
            m_exited = true;
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (m_exited && WIFEXITED(m_status))
        result.exitCode = WEXITSTATUS(m_status);
    result.out = readFile(m_outPath);
    result.err = readFile(m_errPath);
    // A crash leaves no line of its own in the log: the failure names the signal.
    if (m_exited && !result.timedOut && WIFSIGNALED(m_status))
        result.err += "\nzvprocess: the program was ended by signal " + std::to_string(WTERMSIG(m_status)) + " ("
                      + strsignal(WTERMSIG(m_status)) + ")\n";
    // The files go once they are read, so the output can be collected only once.
    std::remove(m_outPath.c_str());
    std::remove(m_errPath.c_str());
    return result;
}

} // namespace zvtest
