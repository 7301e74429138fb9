#include "JpegOptimizer.h"

#include <QDebug>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace Imagecore {
namespace detail {

namespace {

const unsigned char kMarker = 0xFF;
const unsigned char kSOI = 0xD8;
const unsigned char kAPP0 = 0xE0;
const unsigned char kAPP14 = 0xEE; // Adobe colour transform: belongs to the scan's encoder
const unsigned char kAPP15 = 0xEF;
const unsigned char kCOM = 0xFE;

bool isMetadata(unsigned char marker)
{
    return (marker >= kAPP0 && marker <= kAPP15) || marker == kCOM;
}

// Calls fn(offset, size, marker) for the header segments after SOI until one
// that is not metadata; returns that segment's offset (0 if malformed).
template <typename Fn>
size_t walkMetadata(const std::vector<unsigned char>& jpeg, Fn fn)
{
    if (jpeg.size() < 4 || jpeg[0] != kMarker || jpeg[1] != kSOI)
        return 0;
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == kMarker) {
        const unsigned char marker = jpeg[at + 1];
        if (!isMetadata(marker))
            return at;
        const size_t size = 2 + (size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
        if (size < 4 || at + size > jpeg.size())
            return 0;
        fn(at, size, marker);
        at += size;
    }
    return 0;
}

} // namespace

size_t JpegOptimizer::metadataEnd(const std::vector<unsigned char>& jpeg)
{
    return walkMetadata(jpeg, [](size_t, size_t, unsigned char) {});
}

std::vector<unsigned char> JpegOptimizer::optimize(const std::vector<unsigned char>& jpeg, const cv::Mat& rgb8,
                                                   int quality)
{
    cv::Mat bgr;
    cv::cvtColor(rgb8, bgr, cv::COLOR_RGB2BGR);
    std::vector<unsigned char> optimized;
    if (!cv::imencode(".jpg", bgr, optimized, {cv::IMWRITE_JPEG_QUALITY, quality, cv::IMWRITE_JPEG_OPTIMIZE, 1})) {
        qWarning() << "JpegOptimizer::optimize() - cannot encode the scan";
        return {};
    }
    const size_t scanStart = metadataEnd(optimized);
    std::vector<unsigned char> out{kMarker, kSOI};
    const size_t metadataStop = walkMetadata(jpeg, [&](size_t at, size_t size, unsigned char marker) {
        if (marker != kAPP14)
            out.insert(out.end(), jpeg.begin() + long(at), jpeg.begin() + long(at + size));
    });
    if (scanStart == 0 || metadataStop == 0) {
        qWarning() << "JpegOptimizer::optimize() - malformed JPEG header";
        return {};
    }
    out.insert(out.end(), optimized.begin() + long(scanStart), optimized.end());
    return out;
}

} // namespace detail
} // namespace Imagecore
