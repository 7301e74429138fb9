#pragma once

#include <string>

namespace Imagecore {
namespace detail {

// Whether an XMP packet is small enough in its structure for the XMP
// toolkit, checked in one pass over its text before the toolkit parses it:
// the toolkit recurses once per level of nesting (100 000 levels end the
// program) and its cost grows faster than the number of elements and
// attributes (20 000 small properties take 3 s, 200 000 minutes). What passes these
// bounds is far beyond what photos carry.
class XmpBounds
{
public:
    static constexpr int maxDepth = 256;
    // The elements and attributes of the packets of one file, together.
    static constexpr long long maxNodes = 24000;

    // False with why, for the log; `nodesLeft` is what the file's other
    // packets left and loses this packet's.
    static bool admits(const std::string& packet, long long& nodesLeft, std::string& why);
};

} // namespace detail
} // namespace Imagecore
