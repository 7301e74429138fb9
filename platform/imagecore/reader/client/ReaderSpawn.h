#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace Imagecore {
namespace detail {

// Starts a reader: `program` with `arguments` and "--memory <memoryLimit>"
// (the address space it bounds itself to before it reads), each descriptor of
// `fds` put at its number in it (first to second). It holds those and the
// standard streams alone, and of the program's environment only what its
// libraries are loaded by. -1 when it cannot start (logged as `caller`).
pid_t spawnReader(const std::string& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<int, int>>& fds, std::int64_t memoryLimit, const char* caller);

// The file at `path` opened to be handed to a reader, close-on-exec; -1
// when it cannot be opened (the reader then says why from its name).
int openForReader(const std::string& path);

// Ends the reader at once and waits for it; `pid` becomes -1. Nothing for a
// `pid` of 0 or less.
void killReader(pid_t& pid);

// Whether the reader `pid` runs still; when it ended, it is waited for and
// `pid` becomes -1.
bool readerRuns(pid_t& pid);

} // namespace detail
} // namespace Imagecore
