// Preloaded into a program a test starts: a file system that refuses writes
// part-way, in one folder only. Every write, pwrite and pwrite64 into a file
// in the folder ZV_REFUSE_WRITES_IN is counted; from the one numbered
// ZV_REFUSE_WRITES_FROM (1 for the first) on, the first puts half its bytes
// and every later one fails with EIO, as a card that gives out does. With
// ZV_REFUSE_WRITES_LOST set they all say they wrote everything and write
// nothing, as a driver that loses data does. ZV_REFUSE_WRITES_COUNT names a
// file that gets the number of writes counted when the program exits, so a
// test can refuse a save's last write.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<long> counted{0};

const char* setting(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool inFolder(int fd)
{
    const char* folder = setting("ZV_REFUSE_WRITES_IN");
    if (!folder)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = 0;
    const size_t prefix = std::strlen(folder);
    return std::strncmp(target, folder, prefix) == 0 && target[prefix] == '/';
}

// What a write of `size` bytes does: how many it puts (the answer is then
// the real write's), or, putting none, what it answers.
struct Outcome
{
    size_t put;
    ssize_t answer;
};

Outcome outcome(int fd, size_t size)
{
    const Outcome whole{size, ssize_t(size)};
    if (!inFolder(fd))
        return whole;
    const long number = ++counted;
    const char* from = setting("ZV_REFUSE_WRITES_FROM");
    const long first = from ? std::atol(from) : 0;
    if (first <= 0 || number < first)
        return whole;
    if (setting("ZV_REFUSE_WRITES_LOST"))
        return {0, ssize_t(size)};
    if (number == first && size > 1)
        return {size / 2, ssize_t(size / 2)};
    errno = EIO;
    return {0, -1};
}

template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void tellCount()
{
    if (const char* path = setting("ZV_REFUSE_WRITES_COUNT")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%ld\n", counted.load());
            std::fclose(file);
        }
    }
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    const Outcome o = outcome(fd, size);
    return o.put == 0 ? o.answer : real(fd, data, o.put);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const Outcome o = outcome(fd, size);
    return o.put == 0 ? o.answer : real(fd, data, o.put, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    const Outcome o = outcome(fd, size);
    return o.put == 0 ? o.answer : real(fd, data, o.put, offset);
}

}
