#pragma once

namespace Imagecore {
namespace detail {

// Exiv2 made ready once before its first use on any thread: the XMP toolkit
// initialised with a lock of its own, the Extended XMP's namespace known, the
// library's messages in the log.
class Exiv2Library
{
public:
    static void ready();
};

} // namespace detail
} // namespace Imagecore
