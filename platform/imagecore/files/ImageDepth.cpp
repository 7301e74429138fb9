/*
 * Brings 8-bit, 16-bit and float images onto one 0..65535 scale, so an 8-bit 255 becomes 255 * 257
 * = 65535.
 */
#include "ImageDepth.h"

namespace Imagecore {
namespace detail {

cv::Mat toUnsigned16(const cv::Mat& image)
{
    double scale = 0;
    switch (image.depth()) {
    case CV_8U: scale = 257.0; break;
    // No copy is made: the result shares the caller's pixels, so writing into it would change the
    // input.
    case CV_16U: return image;
    case CV_32F: scale = 65535.0; break;
    default: return cv::Mat();
    }
    cv::Mat out;
    image.convertTo(out, CV_16U, scale);
    return out;
}

} // namespace detail
} // namespace Imagecore
