#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace Imagecore {
namespace detail {

// "Optimized" JPEG: OpenImageIO writes the metadata (EXIF, XMP, IPTC, ICC) but
// only the standard Huffman tables. The pixels are encoded once more with
// optimized tables (OpenCV, same quality) and that scan is put behind the
// metadata segments of the OpenImageIO file.
class JpegOptimizer
{
public:
    // `jpeg`: the file OpenImageIO wrote; `rgb8`: its pixels (CV_8UC3, RGB).
    // Empty on failure.
    static std::vector<unsigned char> optimize(const std::vector<unsigned char>& jpeg, const cv::Mat& rgb8, int quality);

    // Offset of the first segment after SOI that is neither APPn nor COM, 0
    // when the bytes are not a well-formed JPEG header.
    static size_t metadataEnd(const std::vector<unsigned char>& jpeg);
};

} // namespace detail
} // namespace Imagecore
