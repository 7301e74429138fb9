#include "ReaderTestSeam.h"

#include "ReadProgress.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Imagecore {
namespace detail {

namespace {

// At once, as a decoder's crash ends it: a handler the tests preload
// (stacks by a debugger) would hold the reader for seconds first.
[[noreturn]] void abortNow()
{
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

bool opened(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

bool connected()
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(sa_family_t));
    close(fd);
    return true;
}

bool spawned()
{
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, nullptr) != 0)
        return false;
    waitpid(pid, nullptr, 0);
    return true;
}

// By its path, through every call that takes one: the descriptor's flag
// beside a path, and statx, called as the kernel takes it.
bool statted(const std::string& path)
{
    struct stat byPath
    {
    };
    struct statx extended
    {
    };
    return stat(path.c_str(), &byPath) == 0 || fstatat(AT_FDCWD, path.c_str(), &byPath, AT_EMPTY_PATH) == 0
           || syscall(SYS_statx, AT_FDCWD, path.c_str(), AT_EMPTY_PATH, STATX_BASIC_STATS, &extended) == 0;
}

// Memory made executable, mapped so or after.
bool mappedExecutable()
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    void* executable = mmap(nullptr, page, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (executable != MAP_FAILED)
        munmap(executable, page);
    void* data = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        return executable != MAP_FAILED;
    const bool protectedExecutable = mprotect(data, page, PROT_READ | PROT_EXEC) == 0
                                     || syscall(SYS_pkey_mprotect, data, page, PROT_READ | PROT_EXEC, -1) == 0;
    munmap(data, page);
    return executable != MAP_FAILED || protectedExecutable;
}

} // namespace

void takeReaderTestSeam(const std::string& seam, const std::string& path)
{
    const std::string fileName = std::filesystem::path(path).filename().string();
    if (seam == "abort" || seam == "abort " + fileName)
        abortNow();
    if (seam == "hold")
        std::this_thread::sleep_for(std::chrono::seconds(10));
    // For this request only: a picture reader serves the next one as ever.
    ReadProgress::pauseBeforeBytesTaken(seam == "slow reads" ? std::chrono::milliseconds(1000)
                                                             : std::chrono::milliseconds(0));
    if (seam == "slow") {
        for (int step = 0; step < 400; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ReadProgress::advance();
        }
    }
    if (seam == "swell") {
        // Address space, not touched: the limit is reached at once.
        std::vector<std::unique_ptr<char[]>> taken;
        for (;;)
            taken.emplace_back(new char[size_t(64) << 20]);
    }
    if ((seam == "open" && !opened(path)) || (seam == "connect" && !connected()) || (seam == "spawn" && !spawned())
        || (seam == "stat" && !statted(path)) || (seam == "exec-map" && !mappedExecutable()))
        abortNow();
}

} // namespace detail
} // namespace Imagecore
