#pragma once

#include <QSize>
#include <cmath>
#include <cstdint>

// 4:3 images of about the given number of megapixels.
inline QSize megapixels(int64_t mp)
{
    const int width = int(std::lround(std::sqrt(double(mp) * 1e6 * 4.0 / 3.0)));
    return QSize(width, width * 3 / 4);
}
