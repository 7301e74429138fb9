// The flare helper passes on the GPU against CPU versions of the same
// kernels: the separable Gaussian (nearest neighbours weigh 1), the local
// blur inside a quad, the sRGB decoding of a quad, the overlap area and the
// tint colour.
#include "FlareTestSupport.h"
#include "LFEdition.h"
#include "LightFlare.h"

#include <cmath>

namespace {

// One direction of the flare Gaussian over rgb; reads outside the image are
// black. inside(x, y) limits the written pixels; others become black.
cv::Mat blur1d(const cv::Mat& src, float sigma, bool horizontal, const std::function<bool(int, int)>& inside)
{
    // The radius is 2.2 * sigma rounded: 0 for 0.2, 2 for 1 and 6 for 2.7. At radius 0 the pass
    // copies the colour and sets alpha to 1.
    const int half = int(std::floor(2.2f * sigma + 0.5f));
    std::vector<double> weight(half + 1, 1.0);
    // Starts at 2 and uses i - 1 as the distance, so the direct neighbours weigh as much as the
    // centre. For sigma 1 the weights are 1, 1 and 0.607, and norm is 1 + 2 * 1.607 = 4.213.
    for (int i = 2; i <= half; ++i)
        weight[i] = std::exp(-double((i - 1) * (i - 1)) / (2.0 * sigma * sigma));
    // The norm counts every weight, including those of reads outside the image, so the blur
    // darkens towards the borders.
    double norm = 1.0;
    for (int i = 1; i <= half; ++i)
        norm += 2.0 * weight[i];
    cv::Mat out(src.size(), CV_32FC4, cv::Scalar(0, 0, 0, 1));
    for (int y = 0; y < src.rows; ++y)
        for (int x = 0; x < src.cols; ++x) {
            if (!inside(x, y))
                continue;
            cv::Vec4d sum = src.at<cv::Vec4f>(y, x);
            for (int i = 1; i <= half; ++i)
                for (int sign : {-1, 1}) {
                    const int sx = horizontal ? x + sign * i : x;
                    const int sy = horizontal ? y : y + sign * i;
                    if (sx >= 0 && sy >= 0 && sx < src.cols && sy < src.rows)
                        sum += cv::Vec4d(src.at<cv::Vec4f>(sy, sx)) * weight[i];
                }
            out.at<cv::Vec4f>(y, x) = cv::Vec4f(float(sum[0] / norm), float(sum[1] / norm), float(sum[2] / norm), 1.f);
        }
    return out;
}

// The vertical pass reads the result of the horizontal one, in which pixels outside the limit are
// already black.
cv::Mat referenceBlur(const cv::Mat& src, float sigma, const std::function<bool(int, int)>& inside)
{
    return blur1d(blur1d(src, sigma, true, inside), sigma, false, inside);
}

class FlarePasses : public gputest::GpuTest
{
protected:
    void SetUp() override
    {
        GpuTest::SetUp();
        lfInitResources();
    }
};

// Pixels 16..47 of a 64 x 64 image.
const QVector<QVector2D> kInnerQuad{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
// The quad's corner at -0.5 falls on (-0.5 + 1) / 2 * 64 = 16, and the one at 0.5 on 48, which is
// excluded.
bool innerPixel(int x, int y)
{
    return x >= 16 && x < 48 && y >= 16 && y < 48;
}

TEST_F(FlarePasses, GlobalBlurMatchesTheKernel)
{
    // Width and height differ, so a pass that mixes up its axes would show.
    const cv::Mat src = gputest::pattern(64, 48);
    for (float sigma : {0.2f, 1.f, 2.7f}) {
        SCOPED_TRACE(sigma);
        TSFbo image(src, GL_RGBA32F);
        LFEdition::layers().globalGaussianBlur(image, sigma);
        const cv::Mat expected = referenceBlur(src, sigma, [](int, int) { return true; });
        EXPECT_LT(gputest::maxDiff(image.dataToMat(CV_32FC4), expected), 1e-4);
    }
}

TEST_F(FlarePasses, LocalBlurWorksInsideTheQuadOnly)
{
    const cv::Mat src = gputest::pattern(64, 64);
    for (float sigma : {0.2f, 1.f, 2.7f}) {
        SCOPED_TRACE(sigma);
        TSFbo image(src, GL_RGBA32F);
        // The second quad takes no part.
        LFEdition::layers().localGaussianBlur(image, kInnerQuad, {{5, 5}, {6, 5}, {5, 6}, {6, 6}}, sigma);
        // The horizontal pass reads the whole input, the vertical one the quad.
        const cv::Mat rows = blur1d(src, sigma, true, innerPixel);
        // Rows above and below the quad are black in this input, so its top and bottom edges
        // darken, while its left and right edges still took in light from outside.
        const cv::Mat expected = blur1d(rows, sigma, false, innerPixel);
        const cv::Mat result = image.dataToMat(CV_32FC4);
        EXPECT_LT(gputest::maxDiff(result, expected), 1e-4);
        // Outside the quad the result is opaque black and not the source pixel.
        EXPECT_EQ(result.at<cv::Vec4f>(2, 2), cv::Vec4f(0, 0, 0, 1));
    }
    // The whole-image quad takes the whole-image path.
    TSFbo whole(src, GL_RGBA32F);
    // Here the borders read only what lies outside the image, so the outcome has to equal the
    // global blur.
    LFEdition::layers().localGaussianBlur(whole, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, 1.f);
    EXPECT_LT(gputest::maxDiff(whole.dataToMat(CV_32FC4), referenceBlur(src, 1.f, [](int, int) { return true; })),
              1e-4);
}

TEST_F(FlarePasses, SigmaZeroLeavesTheImageBitForBit)
{
    const cv::Mat src = gputest::pattern(40, 30);
    TSFbo global(src, GL_RGBA32F);
    LFEdition::layers().globalGaussianBlur(global, 0.f);
    TSFbo local(src, GL_RGBA32F);
    LFEdition::layers().localGaussianBlur(local, kInnerQuad, 0.f);
    // Compared without tolerance over all four channels, so even a pass that merely copies the
    // colour and rewrites alpha would be noticed.
    EXPECT_EQ(cv::norm(global.dataToMat(CV_32FC4), src, cv::NORM_INF), 0.0);
    EXPECT_EQ(cv::norm(local.dataToMat(CV_32FC4), src, cv::NORM_INF), 0.0);
}

TEST_F(FlarePasses, BlurAndLinearDecodesTheQuadIntoANewImage)
{
    const cv::Mat src = gputest::pattern(64, 64);
    TSFbo image(src, GL_RGBA32F);
    const TSFbo before = image;
    // With sigma 0 the blur drops out and only the decoding is left to compare. The result must be
    // a different image from the one passed in.
    LFEdition::layers().localGaussianBlurAnds2linear(image, kInnerQuad, 0.f);
    EXPECT_NE(image, before);
    const cv::Mat result = image.dataToMat(CV_32FC4);
    double worst = 0.0;
    // Only pixels inside the quad are compared; nothing is claimed about the rest.
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = src.at<cv::Vec4f>(y, x)[c];
                const float linear = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
                worst = std::max(worst, double(std::fabs(result.at<cv::Vec4f>(y, x)[c] - linear)));
            }
    EXPECT_LT(worst, 1e-5);
}

TEST(FlareHelpers, OverlapAreaCountsThePartInsideTheImage)
{
    // A square of side 1 centred at cx, as a flat list of x, y pairs in coordinates from -1 to 1.
    // In a 100 x 100 image it covers 50 x 50 pixels.
    const auto quadAt = [](float cx) {
        return LightFlare::Map{{"points4_QList_afterTransform",
                                QList<QVariant>{cx - 0.5f, -0.5f, cx + 0.5f, -0.5f, cx - 0.5f, 0.5f, cx + 0.5f, 0.5f}}};
    };
    EXPECT_FLOAT_EQ(LightFlare::calAreaOfOverlapPolygons(100, 100, quadAt(0.f)), 2500.f);
    // The square runs from 0.5 to 1.5 and the image ends at 1, so half of the 2500 pixels count.
    // At 3 it lies wholly outside.
    EXPECT_FLOAT_EQ(LightFlare::calAreaOfOverlapPolygons(100, 100, quadAt(1.f)), 1250.f);
    EXPECT_FLOAT_EQ(LightFlare::calAreaOfOverlapPolygons(100, 100, quadAt(3.f)), 0.f);
}

TEST(FlareHelpers, HslToRgb)
{
    const struct
    {
        // The hue is in degrees here, unlike the group's hue between 0 and 1. At saturation 0 it
        // has no effect; at 300 degrees with 0.5 and 0.5 the channels lie 0.25 above or below the
        // lightness.
        float hue, saturation, lightness;
        float r, g, b;
    } cases[] = {{0, 1, 0.5f, 1, 0, 0},       {120, 1, 0.5f, 0, 1, 0},          {240, 1, 0.5f, 0, 0, 1},
                 {77, 0, 0.5f, 0.5f, 0.5f, 0.5f}, {300, 0.5f, 0.5f, 0.75f, 0.25f, 0.75f}};
    for (const auto& c : cases) {
        float r, g, b;
        LightFlare::HSLtoRGB(&r, &g, &b, c.hue, c.saturation, c.lightness);
        EXPECT_NEAR(r, c.r, 1e-5) << c.hue;
        EXPECT_NEAR(g, c.g, 1e-5) << c.hue;
        EXPECT_NEAR(b, c.b, 1e-5) << c.hue;
    }
}

} // namespace
