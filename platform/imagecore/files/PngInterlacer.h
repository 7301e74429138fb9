#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace Imagecore {
namespace detail {

// Adam7 PNG, which OpenImageIO does not write: the pixels are encoded again
// interlaced with libpng, and that file's IHDR and IDAT chunks replace those of
// the file OpenImageIO wrote; every other chunk (ICC profile, text, resolution
// ...) is kept byte for byte in its place.
class PngInterlacer
{
public:
    // `png`: the file OpenImageIO wrote; `pixels`: its pixels (RGB or RGBA,
    // 8U or 16U). Empty on failure.
    static std::vector<unsigned char> interlace(const std::vector<unsigned char>& png, const cv::Mat& pixels,
                                                int compressionLevel);
};

} // namespace detail
} // namespace Imagecore
