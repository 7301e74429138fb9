#pragma once

// The local Laplacian filter on the CPU, step for step as the GPU runs it:
// bilinear sampling with mirrored repeat at the target's pixel centres,
// nearest sampling of the remapping table, and every stored image rounded
// to half floats as the GL_R16F / GL_RGBA16F levels hold it (Mesa's
// llvmpipe truncates toward zero when it stores a half float).

#include "CpuReference.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <vector>

namespace llfref {

inline float fetch(const cv::Mat& m, int x, int y, int c)
{
    return m.ptr<float>(cpuref::mirror(y, m.rows))[cpuref::mirror(x, m.cols) * m.channels() + c];
}

inline float bilinear(const cv::Mat& m, float u, float v, int c)
{
    const float s = u * float(m.cols) - 0.5f;
    const float t = v * float(m.rows) - 0.5f;
    const int x0 = int(std::floor(s));
    const int y0 = int(std::floor(t));
    const float fx = s - float(x0);
    const float fy = t - float(y0);
    return (1.f - fx) * (1.f - fy) * fetch(m, x0, y0, c) + fx * (1.f - fy) * fetch(m, x0 + 1, y0, c)
         + (1.f - fx) * fy * fetch(m, x0, y0 + 1, c) + fx * fy * fetch(m, x0 + 1, y0 + 1, c);
}

// Truncation to a half float's 11 significant bits (subnormals: steps of 2^-24).
inline float truncateToHalf(float f)
{
    if (f == 0.f || !std::isfinite(f))
        return f;
    int e = 0;
    std::frexp(std::fabs(f), &e);
    const double quantum = e - 1 >= -14 ? std::ldexp(1.0, e - 11) : std::ldexp(1.0, -24);
    return float(std::trunc(double(f) / quantum) * quantum);
}

inline cv::Mat toHalf(const cv::Mat& m)
{
    cv::Mat out = m.clone();
    for (int y = 0; y < out.rows; ++y) {
        float* row = out.ptr<float>(y);
        for (int i = 0; i < out.cols * out.channels(); ++i)
            row[i] = truncateToHalf(row[i]);
    }
    return out;
}

// One full-screen draw: f(u, v, channel) at every pixel centre, stored as half.
template <typename F>
cv::Mat draw(cv::Size size, int channels, F f)
{
    cv::Mat out(size, CV_32FC(channels));
    for (int y = 0; y < size.height; ++y) {
        float* row = out.ptr<float>(y);
        for (int x = 0; x < size.width; ++x) {
            const float u = (float(x) + 0.5f) / float(size.width);
            const float v = (float(y) + 0.5f) / float(size.height);
            for (int c = 0; c < channels; ++c)
                row[x * channels + c] = f(u, v, c);
        }
    }
    return toHalf(out);
}

inline cv::Mat gauss1d5(const cv::Mat& src, cv::Size target, float du, float dv)
{
    return draw(target, src.channels(), [&](float u, float v, int c) {
        return 0.375f * bilinear(src, u, v, c) + 0.3125f * bilinear(src, u + 1.2f * du, v + 1.2f * dv, c)
             + 0.3125f * bilinear(src, u - 1.2f * du, v - 1.2f * dv, c);
    });
}

// Horizontal blur at full size, vertical blur into the half-size level.
inline cv::Mat blurDown(const cv::Mat& fine)
{
    const cv::Mat tmp = gauss1d5(fine, fine.size(), 1.f / float(fine.cols), 0.f);
    return gauss1d5(tmp, cv::Size(fine.cols / 2, fine.rows / 2), 0.f, 1.f / float(tmp.rows));
}

inline cv::Mat blend(const cv::Mat& src1, const cv::Mat& src2, float weight, cv::Size target, int channels)
{
    return draw(target, channels,
                [&](float u, float v, int c) { return bilinear(src1, u, v, c) * weight + bilinear(src2, u, v, c); });
}

inline int levelCount(int w, int h)
{
    int e = 0;
    std::frexp(float(std::min(w, h)), &e);
    return e - 2;
}

// y: CV_32FC1; lut: the 2047 uploaded table values; K: reference count.
inline cv::Mat localLaplacian(const cv::Mat& y, const std::vector<float>& lut, int K)
{
    const int L = levelCount(y.cols, y.rows);
    const size_t levels = size_t(L);
    std::vector<cv::Mat> gauss(levels), lap(levels);
    gauss[0] = toHalf(y);
    for (int l = 1; l < L; ++l) {
        gauss[size_t(l)] = blurDown(gauss[size_t(l - 1)]);
        lap[size_t(l - 1)] = blend(gauss[size_t(l)], gauss[size_t(l - 1)], -1.f, gauss[size_t(l - 1)].size(), 1);
    }
    lap[size_t(L - 1)] = gauss[size_t(L - 1)];
    std::vector<cv::Mat> outLap = lap;

    const int lutWidth = int(lut.size());
    const int groups = int(std::ceil(double(K - 1) / 3.0));
    for (int k1 = 0; k1 < groups; ++k1) {
        std::vector<cv::Mat> remap(levels);
        remap[0] = draw(y.size(), 4, [&](float u, float v, int j) {
            const float I = bilinear(gauss[0], u, v, 0);
            if (float(K) - 1.f < 3.f * float(k1) + float(j))
                return 0.f;
            const float r = 3.f * float(k1) + 1.f + float(j);
            const float coord = (I - r / float(K)) / 2.f + 0.5f;
            const int index = std::clamp(int(std::floor(coord * float(lutWidth))), 0, lutWidth - 1);
            return I + 2.f * lut[size_t(index)] - 1.f;
        });
        for (int i = 1; i < L; ++i) {
            remap[size_t(i)] = blurDown(remap[size_t(i - 1)]);
            remap[size_t(i - 1)] = blend(remap[size_t(i)], remap[size_t(i - 1)], -1.f, remap[size_t(i - 1)].size(), 4);
        }
        const float sel[3] = {3 * k1 >= K - 1 ? 1.f : 0.f, 3 * k1 + 2 > K - 1 ? 1.f : 0.f,
                              3 * k1 + 3 > K - 1 ? 1.f : 0.f};
        for (int j = L - 1; j >= 0; --j) {
            const cv::Mat& a = remap[size_t(j)];
            const cv::Mat& g = gauss[size_t(j)];
            const cv::Mat l = outLap[size_t(j)];
            outLap[size_t(j)] = draw(l.size(), 1, [&](float u, float v, int) {
                const float level = bilinear(g, u, v, 0) * float(K);
                const int n = int(std::clamp(level, 0.f, float(K) - 2.f));
                const float f = std::clamp(level - float(n), 0.f, 1.f);
                const float cur = bilinear(l, u, v, 0);
                for (int s = 0; s < 3; ++s) {
                    if (n == 3 * k1 + 1 + s) {
                        const float lo = bilinear(a, u, v, s), hi = bilinear(a, u, v, s + 1);
                        const float mixed = lo + (hi - lo) * f;
                        return mixed + (cur - mixed) * sel[s];
                    }
                }
                return cur;
            });
        }
    }

    cv::Mat recon = outLap[size_t(L - 1)];
    for (int j = L - 2; j >= 0; --j)
        recon = blend(outLap[size_t(j)], recon, 1.f, outLap[size_t(j)].size(), 1);
    return recon;
}

// Mean absolute high-pass (image minus its Gaussian blur, sigma 2 pixels):
// the local contrast measure of the tests.
inline double localContrast(const cv::Mat& y)
{
    cv::Mat blurred;
    cv::GaussianBlur(y, blurred, cv::Size(0, 0), 2.0, 2.0, cv::BORDER_REFLECT);
    return cv::norm(y, blurred, cv::NORM_L1) / double(y.total());
}

} // namespace llfref
