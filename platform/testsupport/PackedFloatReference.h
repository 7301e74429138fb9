#pragma once

// What GPU float formats hold of a value, found by a search over every code
// of the format: the reference of the tests of conversions into
// GL_R11F_G11F_B10F (5-bit exponent; 6 mantissa bits for red and green, 5
// for blue) and 16-bit floats (10 mantissa bits).

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>

namespace zvtest {

// The value of a code with a 5-bit exponent and `mantissa` bits after it.
inline double smallFloatValue(uint32_t code, int mantissa)
{
    const int e = int(code >> mantissa);
    const double f = double(code & ((1u << mantissa) - 1));
    return e == 0 ? std::ldexp(f, -14 - mantissa) : std::ldexp(1.0 + f / double(1 << mantissa), e - 15);
}

// The finite value nearest v, a tie going to the even code; the sign kept.
inline double nearestSmallFloat(double v, int mantissa)
{
    if (std::isinf(v))
        return v;
    const uint32_t finiteCodes = 31u << mantissa;
    uint32_t best = 0;
    double bestDistance = std::abs(v);
    for (uint32_t c = 1; c < finiteCodes; ++c) {
        const double d = std::abs(smallFloatValue(c, mantissa) - std::abs(v));
        if (d < bestDistance || (d == bestDistance && c % 2 == 0)) {
            best = c;
            bestDistance = d;
        }
    }
    return std::copysign(smallFloatValue(best, mantissa), v);
}

// What GL_R11F_G11F_B10F holds of each pixel of a float image with three or
// more channels (negatives are 0), as CV_32FC3.
inline cv::Mat packedFloatReference(const cv::Mat& values)
{
    cv::Mat out(values.size(), CV_32FC3);
    const int channels = values.channels();
    for (int y = 0; y < values.rows; ++y)
        for (int x = 0; x < values.cols; ++x)
            for (int c = 0; c < 3; ++c)
                out.at<cv::Vec3f>(y, x)[c] =
                    float(nearestSmallFloat(std::max(0.f, values.ptr<float>(y)[x * channels + c]), c < 2 ? 6 : 5));
    return out;
}

} // namespace zvtest
