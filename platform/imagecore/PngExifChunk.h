#pragma once

#include <vector>

namespace Imagecore {
namespace detail {

// The eXIf chunk, which OpenImageIO does not write: an EXIF block put into a
// PNG before its image data, where readers look for it.
class PngExifChunk
{
public:
    // `png` with `exif` (a TIFF header and its directories) as its eXIf
    // chunk; `png` unchanged when `exif` is empty, empty when `png` is not a PNG.
    static std::vector<unsigned char> insert(const std::vector<unsigned char>& png,
                                             const std::vector<unsigned char>& exif);
};

} // namespace detail
} // namespace Imagecore
