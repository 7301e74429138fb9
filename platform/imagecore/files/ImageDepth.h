#pragma once

#include <opencv2/core.hpp>

namespace Imagecore {
namespace detail {

// The image at 16 bits per sample, 0..65535, same channels: 8U is scaled by
// 257, 32F (0..1) by 65535 and saturated, 16U returned as it is. The other
// depths, which no image of the core uses, give an empty image.
cv::Mat toUnsigned16(const cv::Mat& image);

} // namespace detail
} // namespace Imagecore
