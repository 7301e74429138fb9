#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace Imagecore {
namespace detail {

// "Optimized" JPEG: OpenImageIO writes the metadata (EXIF, XMP, IPTC, ICC) but
// only the standard Huffman tables. Its scan is coded once more, losslessly
// (same coefficients, quantisation and sampling), with optimized tables and
// put behind the metadata segments of the OpenImageIO file.
class JpegOptimizer
{
public:
    // `jpeg`: the file OpenImageIO wrote. Empty on failure, also when the
    // re-coded file would take more than `outputLimit` bytes or memory runs out.
    static std::vector<unsigned char> optimize(const std::vector<unsigned char>& jpeg,
                                               std::size_t outputLimit = std::numeric_limits<std::size_t>::max());

    // Offset of the first segment after SOI that is neither APPn nor COM, 0
    // when the bytes are not a well-formed JPEG header.
    static std::size_t metadataEnd(const std::vector<unsigned char>& jpeg);
};

} // namespace detail
} // namespace Imagecore
