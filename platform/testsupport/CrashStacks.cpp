// Preloaded into the programs the tests start: when one of them crashes,
// gdb attaches to it and writes every thread's stack to its standard error
// (the test's log) before the signal ends it as it would have.

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

char gdbPath[] = "/usr/bin/gdb";
char pidText[16];
std::atomic_flag dumping = ATOMIC_FLAG_INIT;

// Decimal digits of `n` into `out`, with async-signal-safe code only.
void writeNumber(long n, char* out)
{
    char digits[16];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (int i = 0; i < count; ++i)
        out[i] = digits[count - 1 - i];
    out[count] = '\0';
}

void say(const char* text)
{
    const ssize_t ignored = write(STDERR_FILENO, text, strlen(text));
    (void)ignored;
}

// The child: gdb on the crashed process, its output into our standard error,
// with an empty environment (so without the preload).
[[noreturn]] void execGdb()
{
    char* argv[] = {gdbPath, const_cast<char*>("-nx"), const_cast<char*>("-batch"), const_cast<char*>("-p"), pidText,
                    const_cast<char*>("-ex"), const_cast<char*>("set pagination off"), const_cast<char*>("-ex"),
                    const_cast<char*>("thread apply all bt 40"), nullptr};
    char* noEnvironment[] = {nullptr};
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execve(gdbPath, argv, noEnvironment);
    _exit(127);
}

void dumpStacks(int signal)
{
    if (dumping.test_and_set()) {
        // Another thread crashed first: its dump ends the process.
        for (;;)
            pause();
    }
    writeNumber(getpid(), pidText);
    say("\ncrash stacks: signal ");
    char number[16];
    writeNumber(signal, number);
    say(number);
    say(", every thread's stack follows\n");
    // Let the child attach even where ptrace is limited to ancestors.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const pid_t child = fork();
    if (child == 0)
        execGdb();
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    say("crash stacks: end\n");
    std::signal(signal, SIG_DFL);
    raise(signal);
}

__attribute__((constructor)) void installCrashStacks()
{
    if (access(gdbPath, X_OK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = dumpStacks;
    sigemptyset(&action.sa_mask);
    for (const int signal : crashSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace
