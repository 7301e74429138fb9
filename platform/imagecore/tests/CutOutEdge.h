#pragma once

// A cut-out with a soft edge for the filters' tests: a light grey disc whose
// alpha falls from opaque to transparent over a band, over a colour kept
// under the transparent pixels. Filtered twice, over two hidden colours, it
// must give the same visible edge.

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace cutouttest {

constexpr int kSubject = 235; // the disc's grey

// 8-bit RGBA, `side` square: the disc (radius 0.3 side) fades out over
// `band` pixels; `hidden` is stored under alpha 0.
inline cv::Mat softCutOut(int side, int band, int hidden)
{
    cv::Mat rgba(side, side, CV_8UC4);
    const double centre = (side - 1) / 2.0;
    const double radius = 0.3 * side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x - centre, y - centre);
            const double a = std::clamp((radius + band - d) / band, 0.0, 1.0);
            const int alpha = int(std::lround(255 * a));
            const int colour = alpha == 0 ? hidden : kSubject;
            rgba.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(colour), uchar(colour), uchar(colour), uchar(alpha));
        }
    return rgba;
}

// The largest visible difference of two filtered cut-outs (RGB or RGBA, 8 or
// 16 bits or float 0..1) with the alpha of `cutOut`: the colour difference weighted by the
// alpha, as it shows over any background, 0..1; 1 when either image is
// missing or of another size.
inline double visibleDifference(const cv::Mat& a, const cv::Mat& b, const cv::Mat& cutOut)
{
    if (a.size() != cutOut.size() || b.size() != cutOut.size() || a.channels() < 3 || b.channels() < 3)
        return 1.0;
    const auto full = [](const cv::Mat& m) { return m.depth() == CV_16U ? 65535.0 : m.depth() == CV_8U ? 255.0 : 1.0; };
    cv::Mat fa, fb;
    a.convertTo(fa, CV_32F, 1.0 / full(a));
    b.convertTo(fb, CV_32F, 1.0 / full(b));
    double worst = 0;
    for (int y = 0; y < cutOut.rows; ++y)
        for (int x = 0; x < cutOut.cols; ++x) {
            const double alpha = cutOut.at<cv::Vec4b>(y, x)[3] / 255.0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, alpha * std::abs(fa.ptr<float>(y)[x * a.channels() + c]
                                                         - fb.ptr<float>(y)[x * b.channels() + c]));
        }
    return worst;
}

} // namespace cutouttest

namespace cutouttest {

// The visible difference of `filter`'s results (an 8-bit RGBA cut-out in,
// an image of its size out) over the cut-out with black and with mid grey
// stored under its transparent pixels.
template <typename Filter>
double hiddenColourDifference(const Filter& filter, int side = 128, int band = 8)
{
    const cv::Mat black = softCutOut(side, band, 0);
    return visibleDifference(filter(black), filter(softCutOut(side, band, 128)), black);
}

} // namespace cutouttest
