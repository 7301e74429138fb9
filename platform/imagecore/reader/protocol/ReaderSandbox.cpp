#include "ReaderSandbox.h"

#include "PixelBudget.h"

#include <QDebug>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace Imagecore {
namespace detail {

namespace {

bool kernelFilters()
{
    return prctl(PR_GET_SECCOMP, 0, 0, 0, 0) >= 0 || errno != EINVAL;
}

// What reading from memory, writing the answer, memory, threads, time and
// the reader's own end take.
const int kAllowed[] = {
    SCMP_SYS(read), SCMP_SYS(readv), SCMP_SYS(pread64), SCMP_SYS(preadv), SCMP_SYS(write), SCMP_SYS(writev),
    SCMP_SYS(pwrite64), SCMP_SYS(lseek), SCMP_SYS(close), SCMP_SYS(fstat),
    SCMP_SYS(fcntl), SCMP_SYS(ftruncate), SCMP_SYS(memfd_create), SCMP_SYS(fallocate), SCMP_SYS(dup), SCMP_SYS(poll), SCMP_SYS(ppoll),
    SCMP_SYS(recvmsg), SCMP_SYS(sendmsg), SCMP_SYS(munmap), SCMP_SYS(mremap),
    SCMP_SYS(madvise), SCMP_SYS(brk), SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(get_robust_list),
    SCMP_SYS(rseq), SCMP_SYS(sched_yield), SCMP_SYS(sched_getaffinity), SCMP_SYS(sched_setaffinity),
    SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getppid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
    SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(set_tid_address), SCMP_SYS(membarrier), SCMP_SYS(getcpu),
    SCMP_SYS(sched_getparam), SCMP_SYS(sched_getscheduler), SCMP_SYS(sched_get_priority_max),
    SCMP_SYS(sched_get_priority_min), SCMP_SYS(uname), SCMP_SYS(times), SCMP_SYS(getrandom), SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres),
    SCMP_SYS(gettimeofday), SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(getrusage), SCMP_SYS(sysinfo),
    SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(sigaltstack),
    SCMP_SYS(tgkill), SCMP_SYS(restart_syscall), SCMP_SYS(prlimit64), SCMP_SYS(getrlimit), SCMP_SYS(exit),
    SCMP_SYS(exit_group),
};

// What a decoder taken over by a file would reach out by.
const int kEnding[] = {
    SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect), SCMP_SYS(bind), SCMP_SYS(listen),
    SCMP_SYS(accept), SCMP_SYS(accept4), SCMP_SYS(sendto), SCMP_SYS(execve), SCMP_SYS(execveat),
    SCMP_SYS(fork), SCMP_SYS(vfork), SCMP_SYS(ptrace), SCMP_SYS(process_vm_readv), SCMP_SYS(process_vm_writev),
    SCMP_SYS(kill), SCMP_SYS(setsid), SCMP_SYS(setpgid),
};

// A trapped call's arguments and the place of its result.
struct TrappedCall
{
    long long argument[4];
    long long* result;
};

TrappedCall trappedCall(void* context)
{
    auto* registers = &static_cast<ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    greg_t* r = registers->gregs;
    return {{r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10]}, &r[REG_RAX]};
#elif defined(__aarch64__)
    auto* r = reinterpret_cast<long long*>(registers->regs);
    return {{r[0], r[1], r[2], r[3]}, &r[0]};
#else
#error "the reader's filter knows the registers of x86-64 and AArch64 only"
#endif
}

// newfstatat with AT_EMPTY_PATH, trapped: glibc's fstat (an empty path) is
// answered by fstat on the descriptor; a path, which the flag does not stop
// the kernel from following, is refused as any path.
void statTrapped(int, siginfo_t*, void* context)
{
    const int saved = errno;
    const TrappedCall call = trappedCall(context);
    const char* path = reinterpret_cast<const char*>(call.argument[1]);
    long long result = -EPERM;
    if (!path || *path == '\0')
        result = syscall(SYS_fstat, int(call.argument[0]), reinterpret_cast<void*>(call.argument[2])) == 0 ? 0 : -errno;
    *call.result = result;
    errno = saved;
}

bool trapStats()
{
    struct sigaction action
    {
    };
    action.sa_sigaction = statTrapped;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGSYS, &action, nullptr) == 0;
}

// A descriptor's metadata only: statx is missing, as on an older kernel (its
// callers fall back to fstat); newfstatat with a path is refused, with an
// empty one trapped (statTrapped).
bool addStatRules(scmp_filter_ctx filter)
{
    return seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(statx), 0) == 0
           && seccomp_rule_add(filter, SCMP_ACT_TRAP, SCMP_SYS(newfstatat), 1,
                               SCMP_A3(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH))
                  == 0;
}

// Memory that is never made executable once the libraries are loaded: a
// map or protection with PROT_EXEC is refused (pkey_mprotect is, as any call
// not named).
bool addMemoryRules(scmp_filter_ctx filter)
{
    return seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(mmap), 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)) == 0
           && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(mprotect), 1,
                               SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0))
                  == 0;
}

bool addRules(scmp_filter_ctx filter)
{
    bool ok = addStatRules(filter) && addMemoryRules(filter);
    for (const int call : kAllowed)
        ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0;
    for (const int call : kEnding)
        ok = ok && seccomp_rule_add(filter, SCMP_ACT_KILL_PROCESS, call, 0) == 0;
    // A thread shares this process; any other clone makes a new one. clone3
    // hides its flags from the filter: its callers fall back to clone.
    ok = ok
         && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                             SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD))
                == 0
         && seccomp_rule_add(filter, SCMP_ACT_KILL_PROCESS, SCMP_SYS(clone), 1,
                             SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0))
                == 0
         && seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    // Of prctl only what threads and the allocator name themselves by.
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1, SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)) == 0;
    return ok;
}

} // namespace

std::int64_t ReaderSandbox::memoryLimit(std::int64_t pixels)
{
    const std::int64_t needed = PixelBudget::readerMemory(pixels);
    const std::int64_t usable = PixelBudget::usableMemoryBytes();
    return usable > 0 ? std::min(needed, usable / 2) : needed;
}

void ReaderSandbox::tellWhenUnavailable()
{
    static const bool told = [] {
        if (!kernelFilters())
            qWarning() << "ReaderSandbox - the kernel filters no system calls: the readers run unfiltered";
        return true;
    }();
    (void)told;
}

std::int64_t ReaderSandbox::memoryLimitArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], memoryArgument) == 0) {
            char* end = nullptr;
            const long long bytes = std::strtoll(argv[i + 1], &end, 10);
            return end && *end == '\0' && bytes > 0 ? std::int64_t(bytes) : -1;
        }
    }
    return -1;
}

bool ReaderSandbox::limit(std::int64_t bytes)
{
    const rlimit memory{rlim_t(bytes), rlim_t(bytes)};
    const rlimit noCore{0, 0};
    if (bytes <= 0 || setrlimit(RLIMIT_AS, &memory) != 0 || setrlimit(RLIMIT_CORE, &noCore) != 0) {
        qWarning() << "ReaderSandbox::limit() - cannot bound the reader's memory:" << strerror(errno);
        return false;
    }
    const int adjust = open("/proc/self/oom_score_adj", O_WRONLY | O_CLOEXEC);
    const bool adjusted = adjust >= 0 && write(adjust, "1000", 4) == 4;
    if (adjust >= 0)
        close(adjust);
    if (!adjusted)
        qWarning() << "ReaderSandbox::limit() - the reader is not the kernel's first choice when memory runs out:"
                   << strerror(errno);
    return true;
}

bool ReaderSandbox::confine()
{
    if (!kernelFilters())
        return true;
    // Any other call is refused: a file name a library tries (a plugin, a
    // settings file) is a failed open, not the reader's end.
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    // On every thread, the libraries' running ones too; no new rights by a
    // program it starts, were one started.
    const bool loaded = filter && seccomp_attr_set(filter, SCMP_FLTATR_CTL_NNP, 1) == 0
                        && seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 && addRules(filter)
                        && trapStats() && seccomp_load(filter) == 0;
    if (filter)
        seccomp_release(filter);
    if (!loaded)
        qWarning() << "ReaderSandbox::confine() - the reader's system calls cannot be filtered";
    return loaded;
}

} // namespace detail
} // namespace Imagecore
