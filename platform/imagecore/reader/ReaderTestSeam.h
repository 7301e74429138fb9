#pragma once

#include <string>

namespace Imagecore {
namespace detail {

// What a test asked of a reader (ReaderSeam): "abort" for every file,
// "abort <file name>" for that one, "hold" 10 s first, "swell" past its
// memory limit. Anything else asks nothing.
void takeReaderTestSeam(const std::string& seam, const std::string& fileName);

} // namespace detail
} // namespace Imagecore
