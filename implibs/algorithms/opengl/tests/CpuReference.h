/*
 * Computes colour conversion and bilateral filtering in single precision on the CPU. The pixel
 * versions of the Lab conversions hold the formulas, and perPixel() lifts them to whole images.
 * Both bilateral filters visit a square window, fetch neighbours through mirror() and divide the
 * weighted sum by the sum of the weights. Images are expected as floats, since the typed accesses
 * convert nothing.
 */
#pragma once

// CPU references of the GPU filters, written straight from their formulas.

#include <opencv2/core.hpp>
#include <algorithm>
#include <cmath>

namespace cpuref {

// sRGB -> normalised Lab (L/100, 0.5 + 0.5 a/127, 0.5 + 0.5 b/127), no clamping.
inline cv::Vec3f rgbToLab(cv::Vec3f c)
{
    auto lin = [](float v) { return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f; };
    const float r = lin(c[0]), g = lin(c[1]), b = lin(c[2]);
    // The factor 100 and the divisors scale by the D65 white point, so white gives x, y and z of
    // about 1 and a result near (1, 0.5, 0.5). Greys likewise have a and b near 0.5.
    const float x = 100.f * (0.4124f * r + 0.3576f * g + 0.1805f * b) / 95.047f;
    const float y = 100.f * (0.2126f * r + 0.7152f * g + 0.0722f * b) / 100.f;
    const float z = 100.f * (0.0193f * r + 0.1192f * g + 0.9505f * b) / 108.883f;
    // Near zero the cube root is replaced by a line. Black gives f = 16/116 and therefore L = 116
    // * 16/116 - 16 = 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
    const float fx = f(x), fy = f(y), fz = f(z);
    const float L = 116.f * fy - 16.f, A = 500.f * (fx - fy), B = 200.f * (fy - fz);
    return {L / 100.f, 0.5f + 0.5f * A / 127.f, 0.5f + 0.5f * B / 127.f};
}

// Normalised Lab -> sRGB, input and output clamped to [0, 1].
inline cv::Vec3f labToRgb(cv::Vec3f lab)
{
    // Changes the by-value copy, not the caller's pixel. Lab values that rgbToLab() leaves outside
    // [0, 1] therefore do not survive a round trip.
    for (int i = 0; i < 3; ++i)
        lab[i] = std::clamp(lab[i], 0.f, 1.f);
    // Undoes the 0.5 + 0.5 a/127 packing: 0.5 becomes 0 and 1 becomes 127.
    const float L = 100.f * lab[0], A = 254.f * (lab[1] - 0.5f), B = 254.f * (lab[2] - 0.5f);
    const float fy = (L + 16.f) / 116.f, fx = A / 500.f + fy, fz = fy - B / 200.f;
    // The limit 0.206897 is the cube root of the 0.008856 used in rgbToLab(), so both directions
    // switch at the same point.
    auto g = [](float t) { return t > 0.206897f ? t * t * t : (t - 16.f / 116.f) / 7.787f; };
    const float x = 0.95047f * g(fx), y = g(fy), z = 1.08883f * g(fz);
    const float lin[3] = {3.2406f * x - 1.5372f * y - 0.4986f * z, -0.9689f * x + 1.8758f * y + 0.0415f * z,
                          0.0557f * x - 0.2040f * y + 1.0570f * z};
    cv::Vec3f out;
    for (int i = 0; i < 3; ++i) {
        const float v = lin[i];
        // Colours outside the sRGB gamut can have negative linear values. They take the linear
        // branch, so std::pow() gets no negative base, and the clamp then makes them 0.
        out[i] = std::clamp(v > 0.0031308f ? 1.055f * std::pow(v, 1.f / 2.4f) - 0.055f : 12.92f * v, 0.f, 1.f);
    }
    return out;
}

// The input has to be CV_32FC3, as at<cv::Vec3f>() reinterprets the stored bytes. The result is a
// new image and the input stays unchanged.
template <typename F>
cv::Mat perPixel(const cv::Mat& in, F f)
{
    cv::Mat out(in.size(), CV_32FC3);
    for (int y = 0; y < in.rows; ++y)
        for (int x = 0; x < in.cols; ++x)
            out.at<cv::Vec3f>(y, x) = f(in.at<cv::Vec3f>(y, x));
    return out;
}

// The lambda picks the pixel overload; the bare overloaded name would not let the compiler deduce
// F.
inline cv::Mat rgbToLab(const cv::Mat& rgb) { return perPixel(rgb, [](cv::Vec3f c) { return rgbToLab(c); }); }
inline cv::Mat labToRgb(const cv::Mat& lab) { return perPixel(lab, [](cv::Vec3f c) { return labToRgb(c); }); }

// Mirrored index as GL_MIRRORED_REPEAT gives it for whole-pixel offsets.
inline int mirror(int i, int n)
{
    const int period = 2 * n;
    // The remainder of a negative number is negative or zero in C++, hence the added period. For n
    // = 4, -1 becomes 7 and then 0, while 4 becomes 3: the edge pixel is repeated. n must be
    // positive.
    i = ((i % period) + period) % period;
    return i < n ? i : period - 1 - i;
}

// Joint bilateral filter of data (CV_32FC3) guided by the first channel of
// guide (CV_32FC1) with Gaussian spatial and range weights; the window is
// (2 radius + 1)^2, borders mirrored.
inline cv::Mat jointBilateral(const cv::Mat& data, const cv::Mat& guide, float spatialSigma, float rangeSigma,
                              int radius)
{
    cv::Mat out(data.size(), CV_32FC3);
    const float ss = 2.f * spatialSigma * spatialSigma;
    const float rr = 2.f * rangeSigma * rangeSigma;
    for (int y = 0; y < data.rows; ++y) {
        for (int x = 0; x < data.cols; ++x) {
            const float g0 = guide.at<float>(y, x);
            cv::Vec3f sum(0, 0, 0);
            float norm = 0.f;
            for (int j = -radius; j <= radius; ++j) {
                const int yy = mirror(y + j, data.rows);
                for (int i = -radius; i <= radius; ++i) {
                    const int xx = mirror(x + i, data.cols);
                    const float d = guide.at<float>(yy, xx) - g0;
                    // The centre pixel has weight exp(0) = 1, so norm is at least 1 for finite
                    // data. Both sigmas must be nonzero, or its exponent would be 0/0.
                    const float w = std::exp(-float(i * i + j * j) / ss - d * d / rr);
                    sum += w * data.at<cv::Vec3f>(yy, xx);
                    norm += w;
                }
            }
            out.at<cv::Vec3f>(y, x) = sum / norm;
        }
    }
    return out;
}

// Bilateral filter of rgb guided by its own RGB distance (Euclidean).
inline cv::Mat bilateralRGB(const cv::Mat& rgb, float spatialSigma, float rangeSigma, int radius)
{
    cv::Mat out(rgb.size(), CV_32FC3);
    const float ss = 2.f * spatialSigma * spatialSigma;
    const float rr = 2.f * rangeSigma * rangeSigma;
    for (int y = 0; y < rgb.rows; ++y) {
        for (int x = 0; x < rgb.cols; ++x) {
            const cv::Vec3f c = rgb.at<cv::Vec3f>(y, x);
            cv::Vec3f sum(0, 0, 0);
            float norm = 0.f;
            for (int j = -radius; j <= radius; ++j) {
                const int yy = mirror(y + j, rgb.rows);
                for (int i = -radius; i <= radius; ++i) {
                    const cv::Vec3f n = rgb.at<cv::Vec3f>(yy, mirror(x + i, rgb.cols));
                    const cv::Vec3f d = c - n;
                    // The dot product is already the squared distance, so no root is taken. A
                    // difference of 0.1 in each channel counts as 0.03, and the one weight applies
                    // to all three channels, which keeps them from being filtered apart.
                    const float w = std::exp(-float(i * i + j * j) / ss - d.dot(d) / rr);
                    sum += w * n;
                    norm += w;
                }
            }
            out.at<cv::Vec3f>(y, x) = sum / norm;
        }
    }
    return out;
}

inline cv::Mat channel(const cv::Mat& m, int k)
{
    // extractChannel() copies the data, so changing the result leaves m alone. k counts from 0.
    cv::Mat c;
    cv::extractChannel(m, c, k);
    return c;
}

} // namespace cpuref
