#pragma once

#include <cstdint>

namespace Imagecore {
namespace detail {

// What a reader holds itself to before it reads an outside file: an address
// space of its own limit and no core file, the kernel's first choice when
// memory runs out, and once its libraries are loaded a filter on its system
// calls: it reads what it was handed, writes its answer, sets aside memory
// and runs threads; it opens no file, stats no path and makes no memory
// executable (each refused), and a socket, a new process or a new program end it at once.
class ReaderSandbox
{
public:
    // The argument its memory limit follows (ReaderSpawn).
    static constexpr const char* memoryArgument = "--memory";
    // Program: the address-space limit of a reader of `pixels` at most: the
    // pixel budget's cost of them and a margin, no more than half the memory
    // the program may use, so the program keeps room for the photo.
    static std::int64_t memoryLimit(std::int64_t pixels);
    // Program: logs once that the kernel filters no system calls (readers
    // then run unfiltered).
    static void tellWhenUnavailable();

    // The limit that follows memoryArgument in argv, -1 when none does.
    static std::int64_t memoryLimitArgument(int argc, char** argv);
    // Bounds this process's address space to `bytes` and its core files to
    // none, and offers it first to the kernel's out-of-memory choice; false
    // when the limits could not be set.
    static bool limit(std::int64_t bytes);
    // Puts the filter on; false when it could not be (the kernel without
    // filters counts as done: the reader then reads as it would).
    static bool confine();
};

} // namespace detail
} // namespace Imagecore
