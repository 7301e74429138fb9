#pragma once

#include <string>

namespace Imagecore {
namespace detail {

// What a test asked of a reader (ReaderSeam): "abort" for every file,
// "abort <file name>" for that one, "hold" 10 s first without progress,
// "slow" 40 s first in small steps of progress, "slow reads" each read of its
// decoder 1 s (progress each, as ever), "swell" past its memory limit; "open",
// "connect", "spawn", "stat" and "exec-map" try to open the file by its path,
// to connect a socket, to start a program, to learn the file's metadata by its
// path and to make memory executable, and abort when that is refused (a reader
// that may do it reads on). Anything else asks nothing.
void takeReaderTestSeam(const std::string& seam, const std::string& path);

} // namespace detail
} // namespace Imagecore
