#pragma once

#include <exiv2/basicio.hpp>
#include <vector>

namespace Imagecore {
namespace detail {

// Exiv2 made ready once before its first use on any thread: the XMP toolkit
// initialised with a lock of its own, the Extended XMP's namespace known, the
// library's messages in the log.
class Exiv2Library
{
public:
    static void ready();
    // All bytes Exiv2 wrote into `io`.
    static std::vector<unsigned char> bytes(Exiv2::BasicIo& io);
};

} // namespace detail
} // namespace Imagecore
