#pragma once

// CPU references of the layer shaders' formulas, on CV_32FC4 images. Taps at
// whole-pixel offsets read texel centres; borders mirror as GL_MIRRORED_REPEAT.

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace ntxref {

inline float luma(const cv::Vec3f& c)
{
    return 0.30f * c[0] + 0.59f * c[1] + 0.11f * c[2];
}

inline float smoothstep(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// Hue with red at 1/6, chroma s, luma l; pulled into 0..1 towards the grey l.
inline cv::Vec3f hsl2rgb(float h, float s, float l)
{
    const float x = (h * (1.f - 1e-6f) + 5e-7f) * 6.f - 1.f;
    cv::Vec3f p;
    if (x < 0)
        p = {1, 0, -x};
    else if (x < 1)
        p = {1, x, 0};
    else if (x < 2)
        p = {2 - x, 1, 0};
    else if (x < 3)
        p = {0, 1, x - 2};
    else if (x < 4)
        p = {0, 4 - x, 1};
    else
        p = {x - 4, 0, 1};
    cv::Vec3f rgb;
    float t = 0;
    for (int c = 0; c < 3; ++c) {
        rgb[c] = (p[c] - luma(p)) * s + l;
        if (rgb[c] < 0)
            t = std::max(t, -rgb[c] / (l - rgb[c] + 1e-6f));
        else if (rgb[c] > 1)
            t = std::max(t, (1 - rgb[c]) / (l - rgb[c] + 1e-6f));
    }
    for (int c = 0; c < 3; ++c)
        rgb[c] += (l - rgb[c]) * t;
    return rgb;
}

inline float shiftedHue(float hue)
{
    const float h = hue + 1.f / 6.f;
    return h >= 1.f ? h - 1.f : h;
}

inline int mirror(int i, int n)
{
    const int period = 2 * n;
    i %= period;
    if (i < 0)
        i += period;
    return i < n ? i : period - 1 - i;
}

inline cv::Vec4f at(const cv::Mat& m, int x, int y)
{
    return m.at<cv::Vec4f>(mirror(y, m.rows), mirror(x, m.cols));
}

// One axis of a blur whose weights w(n) (n = 1, 2 ...) run while n <= reach.
template <typename Weight>
cv::Mat blur1d(const cv::Mat& in, bool vertical, float reach, Weight weight, bool blurAlpha = true)
{
    cv::Mat out(in.size(), CV_32FC4);
    for (int y = 0; y < in.rows; ++y)
        for (int x = 0; x < in.cols; ++x) {
            cv::Vec4f sum = in.at<cv::Vec4f>(y, x);
            float norm = 1;
            for (int n = 1; n <= reach; ++n) {
                const float w = weight(float(n));
                sum += w * (vertical ? at(in, x, y + n) + at(in, x, y - n) : at(in, x + n, y) + at(in, x - n, y));
                norm += 2 * w;
            }
            cv::Vec4f v = sum / norm;
            if (!blurAlpha)
                v[3] = in.at<cv::Vec4f>(y, x)[3];
            out.at<cv::Vec4f>(y, x) = v;
        }
    return out;
}

// The separable Gaussian of sepgauss.frag, both axes.
inline cv::Mat sepGauss(const cv::Mat& in, float radius)
{
    const auto w = [radius](float n) { return std::exp(-n * n / (2 * radius * radius)); };
    return blur1d(blur1d(in, false, 2 * radius, w), true, 2 * radius, w);
}

} // namespace ntxref
