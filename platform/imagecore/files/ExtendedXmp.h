#pragma once

#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The part of a JPEG's XMP beyond its main packet's segment, as readers that
// join it expect: a packet of its own without wrapper, named in the main
// packet (xmpNote:HasExtendedXMP) by its GUID, the MD5 digest of its bytes
// in upper-case hex, and written in APP1 segments of at most 65 400 bytes
// of it each, after the extension's namespace, the GUID, the packet's full
// length and the part's offset (both 32-bit big-endian).
class ExtendedXmp
{
public:
    static std::string guid(const std::string& packet);
    // The segments' contents after their marker and length; none for an
    // empty packet.
    static std::vector<std::string> segments(const std::string& packet);
};

} // namespace detail
} // namespace Imagecore
