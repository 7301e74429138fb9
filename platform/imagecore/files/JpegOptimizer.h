#pragma once

#include <cstddef>
#include <functional>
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
    // `jpeg`: the file OpenImageIO wrote. Empty on failure, also when memory
    // runs out while the re-coded file grows.
    static std::vector<unsigned char> optimize(const std::vector<unsigned char>& jpeg);

    // The same, the re-coded file growing in `buffer`, whose allocator may
    // refuse any size.
    template <typename Allocator>
    static std::vector<unsigned char> optimize(const std::vector<unsigned char>& jpeg,
                                               std::vector<unsigned char, Allocator>& buffer)
    {
        const std::size_t size = recode(jpeg, [&buffer](std::size_t bytes) {
            buffer.resize(bytes);
            return buffer.data();
        });
        return size == 0 ? std::vector<unsigned char>() : splice(jpeg, buffer.data(), size);
    }

    // Offset of the first segment after SOI that is neither APPn nor COM, 0
    // when the bytes are not a well-formed JPEG header.
    static std::size_t metadataEnd(const std::vector<unsigned char>& jpeg);

    // Resizes the output buffer and gives its bytes; may throw std::bad_alloc.
    using Grow = std::function<unsigned char*(std::size_t)>;

private:
    // The re-coded file's size in the buffer `grow` keeps, 0 on failure.
    static std::size_t recode(const std::vector<unsigned char>& jpeg, const Grow& grow);
    // The metadata segments of `jpeg` followed by the re-coded scan.
    static std::vector<unsigned char> splice(const std::vector<unsigned char>& jpeg, const unsigned char* recoded,
                                             std::size_t size);
};

} // namespace detail
} // namespace Imagecore
