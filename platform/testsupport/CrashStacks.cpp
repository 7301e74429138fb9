// Preloaded into the programs the tests start: when one of them crashes,
// gdb attaches to it and writes every thread's stack to its standard error
// (the test's log) before the signal ends it as it would have. The faulting
// address and the libraries' load addresses follow, so frames of a library
// without symbols can still be placed in it.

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

// Digits of `n` in `base` into `out`, with async-signal-safe code only.
void writeNumber(unsigned long n, char* out, unsigned base = 10)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[n % base];
        n /= base;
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
                    const_cast<char*>("thread apply all bt 40"), const_cast<char*>("-ex"),
                    const_cast<char*>("info sharedlibrary"), nullptr};
    char* noEnvironment[] = {nullptr};
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execve(gdbPath, argv, noEnvironment);
    _exit(127);
}

void dumpStacks(int signal, siginfo_t* info, void*)
{
    if (dumping.test_and_set()) {
        // Another thread crashed first: its dump ends the process.
        for (;;)
            pause();
    }
    writeNumber(getpid(), pidText);
    say("\ncrash stacks: signal ");
    char number[24];
    writeNumber(signal, number);
    say(number);
    // A fault of the program's own (not a signal sent to it) has an address.
    if ((signal == SIGSEGV || signal == SIGBUS) && info->si_code > 0) {
        writeNumber(reinterpret_cast<unsigned long>(info->si_addr), number, 16);
        say(" at 0x");
        say(number);
    }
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
    action.sa_sigaction = dumpStacks;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (const int signal : crashSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace
