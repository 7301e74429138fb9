// The two-spike triangle drawn alone in linear mode over the element
// square against its formula; values quoted are the lightness before the
// linear conversion.
#include "FlareReference.h"
#include "GLProg.h"
#include "V2RenderGlowTriangle.h"

#include <QOpenGLFunctions_3_3_Core>

#include <cmath>
#include <limits>

namespace {

using LightFlare::Map;
using flaretest::triangleLightness;

using FlareTriangle = flaretest::ElementSquare;

// Lightness depends on |x| / a1 + |y| / b1, so points on the same diamond share a value: (0.3, 0)
// and (0, 0.05) both give 5 and 0.421. The outer diamond keeps the inner one's proportions and
// reaches 0.01 x 0.95 / 0.06 = 0.1583 in y, which is why 0.1584 is already black.
TEST(FlareTriangleProfile, ClassDefaultsFallOffAsQuoted)
{
    const auto atDefaults = [](double x, double y) { return triangleLightness(x, y, 0.06, 0.95, 0.01, 4.5, 2.0); };
    const struct
    {
        double x, y, expected;
    } cases[] = {{0.06, 0, 1.0},    {0.1, 0, 0.852},   {0.3, 0, 0.421},   {0.5, 0, 0.216}, {0.8, 0, 0.055},
                 {0.94, 0, 0.0085}, {0.951, 0, 0.0},   {0, 0.01, 1.0},    {0, 0.05, 0.421}, {0, 0.1, 0.149},
                 {0, 0.1584, 0.0},  {0, 0, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(atDefaults(c.x, c.y), c.expected, 2e-3) << c.x << ", " << c.y;
    // The panel's quadratic fall-off.
    EXPECT_NEAR(triangleLightness(0.3, 0, 0.06, 0.95, 0.01, 4.5, 75.0), 0.222, 2e-3);
}

TEST_F(FlareTriangle, DrawsTheFormula)
{
    // In the last two rows the outer length does not exceed the inner one, which leaves no room
    // for a fall-off; the others fade between the two diamonds.
    const struct
    {
        const char* what;
        float a1, a0, b1, kl, kq;
    } cases[] = {{"class defaults", 0.06f, 0.95f, 0.01f, 4.5f, 2.f},
                 {"panel defaults", 0.2f, 0.8f, 0.01f, 4.5f, 75.f},
                 {"square diamond", 0.2f, 0.9f, 0.2f, 1.f, 10.f},
                 {"wide", 0.3f, 0.9f, 0.15f, 0.2f, 2.f},
                 {"hard diamond", 0.5f, 0.4f, 0.3f, 4.5f, 2.f},
                 {"equal sizes", 0.5f, 0.5f, 0.3f, 4.5f, 2.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new renderer for each row keeps the points and any other state of the previous drawing
        // out of this one.
        V2RenderGlowTriangle triangle(LFEdition::layers());
        const Map full = fullMap({{"aTriangleAt1", c.a1}, {"aTriangleAt0", c.a0}, {"bTriangleAt1", c.b1},
                                  {"kl", c.kl}, {"kq", c.kq}});
        // Equal lengths count as hard too: the lightness then jumps at the inner diamond instead
        // of fading.
        const bool hard = c.a0 <= c.a1;
        EXPECT_LT(worstOverQuad(triangle, full,
                                [&](double x, double y) {
                                    // A hard edge is not compared within rounding of it.
                                    const double edge = std::fabs(x) / c.a1 + std::fabs(y) / c.b1 - 1.0;
                                    // edge is 0 on the inner diamond, so the band is relative to
                                    // its size: along x with a1 = 0.5 it is 0.0005 wide on each
                                    // side. Soft shapes are continuous there and are compared at
                                    // every pixel.
                                    if (hard && std::fabs(edge) < 1e-3)
                                        return std::numeric_limits<double>::quiet_NaN();
                                    return triangleLightness(x, y, c.a1, c.a0, c.b1, c.kl, c.kq);
                                }),
                  2e-3);
        EXPECT_EQ(triangle.points4_mp11_QVector_afterTransform.size(), 4);
    }
}

// The outer length 0.3 lies inside the inner 0.5, so kl and kq must have no effect. The expected
// values are only 0 and 1, written out here without triangleLightness, which makes this a second,
// independent check of the hard case.
TEST_F(FlareTriangle, HardDiamondHasNoFallOff)
{
    V2RenderGlowTriangle triangle(LFEdition::layers());
    const Map full = fullMap({{"aTriangleAt1", 0.5f}, {"aTriangleAt0", 0.3f}, {"bTriangleAt1", 0.25f},
                              {"kl", 4.5f}, {"kq", 2.f}});
    // Fully bright inside the inner diamond, black just outside it.
    EXPECT_LT(worstOverQuad(triangle, full,
                            [](double x, double y) {
                                // The sum is below 1 inside the diamond: (0.25, 0.1) gives 0.5 +
                                // 0.4 = 0.9 and is bright, (0.25, 0.15) gives 1.1 and is black.
                                const double edge = std::fabs(x) / 0.5 + std::fabs(y) / 0.25;
                                if (std::fabs(edge - 1.0) < 1e-3)
                                    return std::numeric_limits<double>::quiet_NaN();
                                return edge < 1.0 ? 1.0 : 0.0;
                            }),
              2e-3);
}

TEST_F(FlareTriangle, DegenerateSizesStayFinite)
{
    // a1 and b1 are divisors in the diamond's equation, and with kl = kq = 0 the attenuation does
    // not change over the fall-off, so rescaling it to reach 0 has no range to divide by. No
    // picture is prescribed for these sizes, only finite pixels.
    const struct
    {
        const char* what;
        float a1, b1, kl, kq;
    } cases[] = {{"no inner length", 0.f, 0.01f, 4.5f, 2.f},
                 {"no inner height", 0.06f, 0.f, 4.5f, 2.f},
                 {"no attenuation", 0.06f, 0.01f, 0.f, 0.f},
                 {"all zero", 0.f, 0.f, 0.f, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        V2RenderGlowTriangle triangle(LFEdition::layers());
        const Map full = fullMap({{"aTriangleAt1", c.a1}, {"aTriangleAt0", 0.95f}, {"bTriangleAt1", c.b1},
                                  {"kl", c.kl}, {"kq", c.kq}, {"rainbowfrequency", 1.f}});
        // A float target keeps infinities and NaN as they are; a fixed-point one would turn them
        // into ordinary colours and hide them.
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0, 0, 0, 1)), GL_RGBA32F);
        triangle.renderElementW4PtsRenderingArea(image, full, 2);
        const cv::Mat result = image.dataToMat(CV_32FC4);
        EXPECT_TRUE(cv::checkRange(result)) << "a non-finite pixel";
    }
}

TEST_F(FlareTriangle, BlendOptionsCombineAndEndWithBlendingOff)
{
    // Over a grey of 0.25, the streak's centre (0.5) adds, keeps the larger
    // or replaces.
    const struct
    {
        int option;
        float centre;
    } cases[] = {{0, 0.5f}, {1, 0.75f}, {2, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        V2RenderGlowTriangle triangle(LFEdition::layers());
        Map full = fullMap({{"aTriangleAt1", 0.2f}, {"aTriangleAt0", 0.8f}, {"bTriangleAt1", 0.1f},
                            {"kl", 4.5f}, {"kq", 2.f}});
        full.insert("blendOptionWithinOut", c.option);
        TSFbo image(flaretest::flat(kSize, kSize, cv::Scalar(0.25, 0.25, 0.25, 1)), GL_RGBA32F);
        triangle.renderElementW4PtsRenderingArea(image, full, 2);
        // Blending is global GL state: left on, it would alter whatever is drawn next.
        EXPECT_FALSE(GLProg::funcs()->glIsEnabled(GL_BLEND));
        const cv::Mat result = image.dataToMat(CV_32FC4);
        // at takes the row first, so this pixel and the next one lie on the same row, 80 columns
        // apart.
        EXPECT_NEAR(result.at<cv::Vec4f>(100, 100)[0], c.centre, 1e-4);
        // Outside the outer diamond the drawn black replaces, adds or loses.
        EXPECT_NEAR(result.at<cv::Vec4f>(100, 20)[0], c.option == 0 ? 0.f : 0.25f, 1e-4);
    }
}

} // namespace
