// GLBlendMode: every blend mode against a CPU reference, Dissolve and None,
// and the placement of the layer (translate, scale, turn).
#include "GLBlendMode.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"

#include <functional>

using gputest::GpuTest;
using gputest::maxDiff;

namespace {

using Rgb = cv::Vec3f;

// The weights add up to 1, so a grey (v, v, v) has luminance v, and adding d to each channel
// raises the luminance by exactly d. setLum depends on this.
float lum(const Rgb& c) { return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]; }

// Pulls channels back into 0..1 by scaling them towards the luminance, which stays unchanged. For
// (-0.2, 0.5, 0.5), l is 0.29 and the factor 0.29 / 0.49, giving about (0, 0.414, 0.414), again
// with luminance 0.29.
Rgb clipColor(Rgb c)
{
    // All three are taken before the loops, since the loops overwrite c channel by channel. With l
    // inside 0..1 neither divisor below can be zero in the branch that uses it.
    const float l = lum(c);
    const float n = std::min({c[0], c[1], c[2]});
    const float x = std::max({c[0], c[1], c[2]});
    for (int i = 0; i < 3; ++i) {
        if (n < 0.f)
            c[i] = l + (c[i] - l) * l / (l - n);
    }
    for (int i = 0; i < 3; ++i) {
        if (x > 1.f)
            c[i] = l + (c[i] - l) * (1.f - l) / (x - l);
    }
    return c;
}

Rgb setLum(const Rgb& c, float l)
{
    const float d = l - lum(c);
    return clipColor(Rgb(c[0] + d, c[1] + d, c[2] + d));
}

float sat(const Rgb& c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); }

// Maps the smallest channel to 0, the largest to s and the middle one in proportion: (0.2, 0.6,
// 1.0) with s = 0.4 becomes (0, 0.2, 0.4). The luminance is not kept, so callers apply setLum
// afterwards.
Rgb setSat(const Rgb& c, float s)
{
    const float mn = std::min({c[0], c[1], c[2]}), range = sat(c);
    // A grey has no range to stretch and would divide by zero. The black returned here becomes a
    // grey again in setLum.
    if (range <= 0.f)
        return Rgb(0, 0, 0);
    return Rgb((c[0] - mn) * s / range, (c[1] - mn) * s / range, (c[2] - mn) * s / range);
}

// The order of the tests decides the corner cases: a white base stays white even under a black
// layer, and only then does b = 0 give black instead of a division by zero. Otherwise a = 0.8, b =
// 0.5 gives 1 - 0.2 / 0.5 = 0.6.
float burn(float a, float b) { return a >= 1 ? 1 : b <= 0 ? 0 : 1 - std::min(1.f, (1 - a) / b); }
// Mirrors burn: a black base stays black even under a white layer.
float dodge(float a, float b) { return a <= 0 ? 0 : b >= 1 ? 1 : std::min(1.f, a / (1 - b)); }
// The layer picks the branch, and both give a at b = 0.5. Mode 12 passes the arguments swapped, so
// there the base picks it.
float hardLight(float a, float b) { return b < 0.5f ? 2 * a * b : 1 - 2 * (1 - a) * (1 - b); }

using Separable = std::function<float(float, float)>;

// Per mode index: a separable channel formula (base a, layer b).
const std::map<int, Separable>& separableModes()
{
    // Modes 6, 11 and 21 to 24 are absent because they need the whole colour; blendRef computes
    // them. Mode 10 is not clamped, so sums above 1 take part in the comparison as they are.
    static const std::map<int, Separable> modes = {
        {0, [](float, float b) { return b; }},
        {2, [](float a, float b) { return std::min(a, b); }},
        {3, [](float a, float b) { return a * b; }},
        {4, burn},
        {5, [](float a, float b) { return std::max(a + b - 1, 0.f); }},
        {7, [](float a, float b) { return std::max(a, b); }},
        {8, [](float a, float b) { return a + b - a * b; }},
        {9, dodge},
        {10, [](float a, float b) { return a + b; }},
        {12, [](float a, float b) { return hardLight(b, a); }},
        {13, [](float a, float b) {
             if (b <= 0.5f)
                 return a - (1 - 2 * b) * a * (1 - a);
             // The two curves meet at a = 0.25, where both give 0.5.
             const float d = a <= 0.25f ? ((16 * a - 12) * a + 4) * a : std::sqrt(a);
             return a + (2 * b - 1) * (d - a);
         }},
        {14, hardLight},
        {15, [](float a, float b) { return b < 0.5f ? burn(a, 2 * b) : dodge(a, 2 * (b - 0.5f)); }},
        {16, [](float a, float b) { return std::clamp(a + 2 * b - 1, 0.f, 1.f); }},
        {17, [](float a, float b) { return b < 0.5f ? std::min(a, 2 * b) : std::max(a, 2 * (b - 0.5f)); }},
        {18, [](float a, float b) { return a + b >= 1 ? 1.f : 0.f; }},
        {19, [](float a, float b) { return std::abs(a - b); }},
        {20, [](float a, float b) { return a + b - 2 * a * b; }},
        {25, [](float a, float b) { return std::max(a - b, 0.f); }},
        {26, [](float a, float b) { return b <= 0 ? (a > 0 ? 1.f : 0.f) : std::min(1.f, a / b); }},
        {27, [](float a, float b) { return 1 - (1 - a) * b; }},
    };
    return modes;
}

Rgb blendRef(int mode, const Rgb& a, const Rgb& b)
{
    switch (mode) {
    // Modes 6 and 11 take one of the two colours whole, never a mix of channels; on equal
    // luminance the base stays.
    case 6: return lum(b) < lum(a) ? b : a;
    case 11: return lum(b) > lum(a) ? b : a;
    // setSat has to run inside setLum: it shifts the luminance, which the outer call then sets to
    // the wanted value.
    case 21: return setLum(setSat(b, sat(a)), lum(a));
    case 22: return setLum(setSat(a, sat(b)), lum(a));
    case 23: return setLum(b, lum(a));
    case 24: return setLum(a, lum(b));
    default: {
        // at() throws for an index that is not in the table, so a mode without a reference cannot
        // pass unnoticed.
        const Separable& fn = separableModes().at(mode);
        return Rgb(fn(a[0], b[0]), fn(a[1], b[1]), fn(a[2], b[2]));
    }
    }
}

// Includes both ends for the corner cases. No level lies on the 0.25 or 0.5 branch points, where
// rounding could pick the other formula.
const float kLevels[] = {0.f, 0.07f, 0.2f, 0.33f, 0.46f, 0.61f, 0.74f, 0.88f, 1.f};

// Every pixel a different colour and none grey (hue and saturation are
// undefined there, so the least sampling noise would decide them); alpha
// alternates per column (layer) or row (base).
cv::Mat colourGrid(int size, int shift, float alphaA, float alphaB, bool alphaByColumn)
{
    cv::Mat m(size, size, CV_32FC4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int k = y * size + x + shift;
            const float alpha = ((alphaByColumn ? x : y) % 2) ? alphaB : alphaA;
            // b is one level below r and g is 1 to 7 levels above it, both modulo 9, so the three
            // always differ. For k = 40: r = 4, g = (5 + 4) % 9 = 0, b = 12 % 9 = 3. The triples
            // repeat after 63 steps of k.
            const int r = k % 9, g = (r + 1 + (k / 9) % 7) % 9, b = (r + 8) % 9;
            m.at<cv::Vec4f>(y, x) = cv::Vec4f(kLevels[r], kLevels[g], kLevels[b], alpha);
        }
    return m;
}

cv::Mat compositeRef(int mode, const cv::Mat& base, const cv::Mat& layer, float opacity)
{
    cv::Mat out(base.size(), CV_32FC4);
    for (int y = 0; y < base.rows; ++y)
        for (int x = 0; x < base.cols; ++x) {
            const cv::Vec4f a = base.at<cv::Vec4f>(y, x), b = layer.at<cv::Vec4f>(y, x);
            // The base alpha does not weigh the colour; it enters only the resulting alpha. With
            // opacity 0.8, layer alpha 0.5 and base alpha 0.6, alpha is 0.4 and the result 0.4 +
            // 0.6 * 0.6 = 0.76.
            const float alpha = opacity * b[3];
            const Rgb mixed = blendRef(mode, Rgb(a[0], a[1], a[2]), Rgb(b[0], b[1], b[2]));
            cv::Vec4f& o = out.at<cv::Vec4f>(y, x);
            for (int c = 0; c < 3; ++c)
                o[c] = a[c] + (mixed[c] - a[c]) * alpha;
            o[3] = alpha + a[3] * (1 - alpha);
        }
    return out;
}

cv::Mat blendOnGpu(int mode, const cv::Mat& base, const cv::Mat& layer, float opacity)
{
    // Float buffers keep 8-bit rounding out of the comparison. dst is the base going in and holds
    // the result coming out.
    TSFbo dst(base, GL_RGBA32F);
    TSFbo src(layer, GL_RGBA32F);
    GLBlendMode blend;
    blend.proc(src, QPointF(0, 0), 1.f, 0.f, mode, opacity, dst);
    return dst.dataToMat(CV_32FC4);
}

cv::Mat solid(int w, int h, cv::Scalar colour) { return cv::Mat(h, w, CV_32FC4, colour); }

} // namespace

TEST_F(GpuTest, BlendModesMatchTheCpuReference)
{
    const cv::Mat base = colourGrid(18, 0, 1.f, 0.6f, false);
    // The shift of 40 moves r by four levels, so layer and base differ at each pixel. With layer
    // alpha changing by column and base alpha by row, all four alpha pairs occur.
    const cv::Mat layer = colourGrid(18, 40, 1.f, 0.5f, true);
    for (int mode = 0; mode < GLBlendMode::None; ++mode) {
        // Its result is random per pixel, so it has no reference formula and gets its own test.
        if (mode == GLBlendMode::Dissolve)
            continue;
        SCOPED_TRACE(mode);
        EXPECT_LE(maxDiff(blendOnGpu(mode, base, layer, 0.8f), compositeRef(mode, base, layer, 0.8f)), 1e-3);
    }
}

TEST_F(GpuTest, DissolveShowsTheLayerWithProbabilityOpacity)
{
    const cv::Mat base = solid(64, 64, cv::Scalar(0, 0, 0, 1));
    const cv::Mat layer = solid(64, 64, cv::Scalar(1, 1, 1, 1));
    EXPECT_EQ(maxDiff(blendOnGpu(GLBlendMode::Dissolve, base, layer, 1.f), layer), 0);
    EXPECT_EQ(maxDiff(blendOnGpu(GLBlendMode::Dissolve, base, layer, 0.f), base), 0);
    cv::Mat half = blendOnGpu(GLBlendMode::Dissolve, base, layer, 0.5f);
    std::vector<cv::Mat> channels;
    cv::split(half, channels);
    // The base is 0 and the layer 1 in this channel, so the non-zero count is the number of layer
    // pixels, out of 4096.
    const double shown = cv::countNonZero(channels[0]) / double(64 * 64);
    EXPECT_NEAR(shown, 0.5, 0.1);
    EXPECT_EQ(cv::countNonZero((channels[0] > 0) & (channels[0] < 1)), 0) << "every pixel is base or layer";
}

TEST_F(GpuTest, BlendPlacesTheLayer)
{
    const cv::Vec4f red(1, 0, 0, 1);
    GLBlendMode blend;

    // Translate y counts upward: (0.25, 0.25) puts a 4x4 layer around pixel (24, 8).
    TSFbo dst(solid(32, 32, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
    // Uid, scale and name are set so that the checks after the draw can show they survive the
    // change of texture.
    dst.setUid(9);
    dst.setScale(0.5f);
    dst.setName("base");
    const GLuint before = dst.texture();
    TSFbo src(solid(8, 8, cv::Scalar(1, 0, 0, 1)), GL_RGBA32F);
    // The layer is at full scale: 8 layer pixels are 4 base pixels.
    blend.proc(src, QPointF(0.25, 0.25), 1.f, 0.f, GLBlendMode::Normal, 1.f, dst);
    EXPECT_NE(dst.texture(), before) << "drawn into a new buffer";
    EXPECT_EQ(dst.uid(), 9u);
    EXPECT_EQ(dst.scale(), 0.5f);
    EXPECT_EQ(dst.name(), QString("base"));
    cv::Mat out = dst.dataToMat(CV_32FC4);
    std::vector<cv::Mat> channels;
    cv::split(out, channels);
    EXPECT_EQ(cv::countNonZero(channels[0]), 16);
    // Centre x is 16 + 0.25 * 32 = 24 and y is 16 - 8 = 8, so a side of 4 covers 22..25 and 6..9.
    // Both counts being 16 means nothing was drawn outside.
    EXPECT_EQ(cv::countNonZero(channels[0](cv::Rect(22, 6, 4, 4))), 16);

    // A quarter turn counter-clockwise: the layer's left (red) end points down.
    cv::Mat bar = solid(8, 2, cv::Scalar(0, 1, 0, 1));
    bar(cv::Rect(0, 0, 4, 2)).setTo(cv::Scalar(1, 0, 0, 1));
    TSFbo turned(solid(16, 16, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
    blend.proc(TSFbo(bar, GL_RGBA32F), QPointF(0, 0), 1.f, 90.f, GLBlendMode::Normal, 1.f, turned);
    out = turned.dataToMat(CV_32FC4);
    // at() takes row, then column. The turned bar covers columns 7 and 8, rows 4 to 11, with green
    // in the upper half and red in the lower.
    EXPECT_EQ(out.at<cv::Vec4f>(10, 7), red);
    EXPECT_EQ(out.at<cv::Vec4f>(5, 8), cv::Vec4f(0, 1, 0, 1));
    EXPECT_EQ(out.at<cv::Vec4f>(8, 3), cv::Vec4f(0, 0, 0, 1));

    // None: the placed layer alone, nothing of the base outside it; scale 0.5 halves it.
    TSFbo replaced(solid(16, 16, cv::Scalar(0, 0, 1, 1)), GL_RGBA32F);
    blend.proc(TSFbo(solid(8, 8, cv::Scalar(1, 0, 0, 0.5)), GL_RGBA32F), QPointF(0, 0), 0.5f, 0.f,
               GLBlendMode::None, 0.2f, replaced);
    out = replaced.dataToMat(CV_32FC4);
    // The layer's own alpha of 0.5 comes through unchanged: the opacity of 0.2 has no effect in
    // this mode.
    EXPECT_EQ(out.at<cv::Vec4f>(8, 8), cv::Vec4f(1, 0, 0, 0.5));
    EXPECT_EQ(out.at<cv::Vec4f>(0, 0), cv::Vec4f(0, 0, 0, 0));
    cv::split(out, channels);
    EXPECT_EQ(cv::countNonZero(channels[0]), 16);

    // An unknown mode changes nothing.
    const GLuint kept = replaced.texture();
    blend.proc(src, QPointF(0, 0), 1.f, 0.f, 29, 1.f, replaced);
    EXPECT_EQ(replaced.texture(), kept);
}
