#pragma once

#include <QSize>
#include <cmath>
#include <cstdint>
#include <opencv2/imgproc.hpp>

// 4:3 images of about the given number of megapixels.
inline QSize megapixels(int64_t mp)
{
    const int width = int(std::lround(std::sqrt(double(mp) * 1e6 * 4.0 / 3.0)));
    return QSize(width, width * 3 / 4);
}

// image resized (bilinear) to the 4:3 size of about mp megapixels.
inline cv::Mat resizedToMegapixels(const cv::Mat& image, int64_t mp)
{
    const QSize size = megapixels(mp);
    cv::Mat resized;
    cv::resize(image, resized, cv::Size(size.width(), size.height()));
    return resized;
}
