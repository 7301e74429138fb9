#include "CutOutColour.h"

#include "CvUtils.h"

#include <opencv2/imgproc.hpp>
#include <vector>

namespace {

constexpr float kOpaque = 65535.f;

// The premultiplied colour and alpha (0..1) of a 16-bit RGBA image, averaged
// over 2 x 2 pixels (fewer at an odd edge): the image is never held
// premultiplied at full size.
cv::Mat premultipliedHalf(const cv::Mat& rgba16)
{
    cv::Mat half((rgba16.rows + 1) / 2, (rgba16.cols + 1) / 2, CV_32FC4, cv::Scalar::all(0));
    cv::Mat count(half.size(), CV_32FC1, cv::Scalar(0));
    for (int y = 0; y < rgba16.rows; ++y) {
        const auto* in = rgba16.ptr<cv::Vec4w>(y);
        auto* sum = half.ptr<cv::Vec4f>(y / 2);
        auto* n = count.ptr<float>(y / 2);
        for (int x = 0; x < rgba16.cols; ++x) {
            const float a = in[x][3] / kOpaque;
            sum[x / 2] += cv::Vec4f(in[x][0] * a, in[x][1] * a, in[x][2] * a, in[x][3]) / kOpaque;
            n[x / 2] += 1.f;
        }
    }
    for (int y = 0; y < half.rows; ++y) {
        auto* sum = half.ptr<cv::Vec4f>(y);
        const auto* n = count.ptr<float>(y);
        for (int x = 0; x < half.cols; ++x)
            sum[x] /= n[x];
    }
    return half;
}

// Straight colour of one level: its own premultiplied colour over the
// coarser level's straight colour (`under`, already at this size).
cv::Mat over(const cv::Mat& level, const cv::Mat& under)
{
    cv::Mat colour(level.size(), CV_32FC3);
    for (int y = 0; y < level.rows; ++y) {
        const auto* p = level.ptr<cv::Vec4f>(y);
        const auto* u = under.ptr<cv::Vec3f>(y);
        auto* c = colour.ptr<cv::Vec3f>(y);
        for (int x = 0; x < level.cols; ++x) {
            const float rest = 1.f - p[x][3];
            c[x] = cv::Vec3f(p[x][0] + rest * u[x][0], p[x][1] + rest * u[x][1], p[x][2] + rest * u[x][2]);
        }
    }
    return colour;
}

// The straight colour of a premultiplied level with every uncovered part
// taken from coarser and coarser averages (halved until one pixel is left).
cv::Mat pulled(const cv::Mat& level)
{
    if (level.cols == 1 && level.rows == 1) {
        const cv::Vec4f p = level.at<cv::Vec4f>(0, 0);
        const float a = p[3] > 0.f ? p[3] : 1.f;
        return cv::Mat(1, 1, CV_32FC3, cv::Scalar(p[0] / a, p[1] / a, p[2] / a));
    }
    cv::Mat coarser;
    cv::resize(level, coarser, cv::Size((level.cols + 1) / 2, (level.rows + 1) / 2), 0, 0, cv::INTER_AREA);
    cv::Mat under;
    cv::resize(pulled(coarser), under, level.size(), 0, 0, cv::INTER_LINEAR);
    return over(level, under);
}

} // namespace

cv::Mat CutOutColour::filled(const cv::Mat& rgba)
{
    const int depth = rgba.depth();
    if (rgba.channels() != 4 || (depth != CV_8U && depth != CV_16U) || !CvUtils::hasTransparency(rgba))
        return rgba;
    cv::Mat rgba16 = rgba;
    if (depth == CV_8U)
        rgba.convertTo(rgba16, CV_16U, 257.0);

    // The surroundings' colour at full size, held at 16 bits.
    cv::Mat surroundings;
    pulled(premultipliedHalf(rgba16)).convertTo(surroundings, CV_16UC3, kOpaque);
    cv::resize(surroundings, surroundings, rgba.size(), 0, 0, cv::INTER_LINEAR);

    cv::Mat out(rgba.size(), CV_16UC4);
    for (int y = 0; y < out.rows; ++y) {
        const auto* in = rgba16.ptr<cv::Vec4w>(y);
        const auto* f = surroundings.ptr<cv::Vec3w>(y);
        auto* row = out.ptr<cv::Vec4w>(y);
        for (int x = 0; x < out.cols; ++x) {
            const float a = in[x][3] / kOpaque;
            for (int c = 0; c < 3; ++c)
                row[x][c] = cv::saturate_cast<ushort>(a * in[x][c] + (1.f - a) * f[x][c]);
            row[x][3] = in[x][3];
        }
    }
    if (depth == CV_8U)
        out.convertTo(out, CV_8U, 1.0 / 257.0);
    return out;
}
