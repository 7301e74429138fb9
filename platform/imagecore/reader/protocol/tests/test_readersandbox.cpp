// A confined process: it learns its descriptors' metadata as before, but
// nothing of a file by its path, and makes no memory executable; each
// refusal leaves it running, and its threads start.
#include "ImageFileTestSupport.h"
#include "ReaderSandbox.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Imagecore::detail;

namespace {

// A call's result as the kernel gives it: a size, 0, or -errno.
long result(long returned)
{
    return returned < 0 ? -errno : returned;
}

struct Case
{
    const char* what;
    std::function<long()> call;
    long expected;
};

// Each case's result, called in a child once it is confined (-1000 for a
// child that could not be).
std::vector<long> confinedResults(const std::vector<Case>& cases)
{
    int results[2];
    if (pipe(results) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(results[0]);
        const bool confined = ReaderSandbox::confine();
        for (const Case& c : cases) {
            const long got = confined ? c.call() : -1000;
            (void)!write(results[1], &got, sizeof got);
        }
        _exit(0);
    }
    close(results[1]);
    std::vector<long> got(cases.size(), -2000);
    for (long& value : got)
        if (read(results[0], &value, sizeof value) != sizeof value)
            break;
    close(results[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the confined child ended with " << status;
    return got;
}

TEST(ReaderSandbox, DescriptorsAreStattedPathsAndExecutableMemoryRefused)
{
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0 && errno == EINVAL)
        GTEST_SKIP() << "the kernel filters no system calls";
    const std::string photo = filetest::photoPath("coffee.png");
    const int fd = open(photo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat handed
    {
    };
    ASSERT_EQ(fstat(fd, &handed), 0);
    const long size = long(handed.st_size);
    const char* name = photo.c_str();
    const long page = sysconf(_SC_PAGESIZE);
    const std::vector<Case> cases = {
        {"fstat of the descriptor",
         [fd] {
             struct stat s
             {
             };
             return fstat(fd, &s) == 0 ? long(s.st_size) : -errno;
         },
         size},
        {"statx of the descriptor",
         [fd] {
             struct statx s
             {
             };
             return statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &s) == 0 ? long(s.stx_size) : -errno;
         },
         size},
        {"stat of the path",
         [name] {
             struct stat s
             {
             };
             return result(stat(name, &s));
         },
         -EPERM},
        {"fstatat of the path with the descriptor's flag",
         [name] {
             struct stat s
             {
             };
             return result(fstatat(AT_FDCWD, name, &s, AT_EMPTY_PATH));
         },
         -EPERM},
        {"statx of the path, as the kernel takes it",
         [name] {
             struct statx s
             {
             };
             return result(syscall(SYS_statx, AT_FDCWD, name, AT_EMPTY_PATH, STATX_BASIC_STATS, &s));
         },
         -ENOSYS},
        {"an executable map",
         [page] {
             void* p = mmap(nullptr, size_t(page), PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return p == MAP_FAILED ? -errno : 0L;
         },
         -EPERM},
        {"a map made executable",
         [page] {
             void* p = mmap(nullptr, size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return p == MAP_FAILED ? -errno : result(mprotect(p, size_t(page), PROT_READ | PROT_EXEC));
         },
         -EPERM},
        {"a thread",
         [] {
             long ran = -1;
             std::thread([&ran] { ran = 0; }).join();
             return ran;
         },
         0},
    };
    const std::vector<long> got = confinedResults(cases);
    close(fd);
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(got[i], cases[i].expected) << cases[i].what;
}

} // namespace
