// sRGB <-> normalised Lab on the GPU against the CPU formulas.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "color_transform/ColorSpaceConvert.h"

#include <gtest/gtest.h>

using zanther::image_processing::algorithms::opengl::ColorSpaceConvert;

namespace {

// Uploads small float images, runs the converter into a 32-bit float target and compares the
// downloaded pixels with written-out values or the cpuref formulas. Tests go through convert(),
// except the last, which calls proc itself because it needs a target with known contents.
class ColorSpaceTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no GL call runs without a
    // context.
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    cv::Mat convert(ColorSpaceConvert::Mode mode, const cv::Mat& rgb)
    {
        TSFbo source = gputest::upload(rgb);
        TSFbo target(source.size(), GL_RGBA32F);
        // EXPECT rather than ASSERT, because ASSERT_* needs a function returning void.
        EXPECT_TRUE(converter.proc(mode, source, target));
        return gputest::download(target);
    }

    // Declared before the converter, so it is built first and destroyed last.
    zvtest::GLTestContext m_gl;
    ColorSpaceConvert converter;
};

TEST_F(ColorSpaceTest, KnownColours)
{
    struct Case
    {
        cv::Vec3f rgb;
        cv::Vec3f lab;
    };
    // Lab is stored as L / 100 and 0.5 + 0.5 * a / 127, likewise b; red's a of 80.11 becomes about
    // 0.815.
    const Case cases[] = {
        {{1.f, 1.f, 1.f}, {1.f, 0.5f, 0.5f}},
        {{0.f, 0.f, 0.f}, {0.f, 0.5f, 0.5f}},
        {{0.5f, 0.5f, 0.5f}, {0.5339f, 0.5f, 0.5f}},
        {{1.f, 0.f, 0.f}, {0.5324f, 0.5f + 0.5f * 80.11f / 127.f, 0.5f + 0.5f * 67.22f / 127.f}},
    };
    for (const Case& c : cases) {
        const cv::Mat rgb(1, 1, CV_32FC3, cv::Scalar(c.rgb[0], c.rgb[1], c.rgb[2]));
        const cv::Mat lab = convert(ColorSpaceConvert::RGBToLab, rgb);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(lab.at<cv::Vec3f>(0, 0)[k], c.lab[k], 2e-3) << "channel " << k;
        const cv::Mat back = convert(ColorSpaceConvert::LabToRGB, lab);
        EXPECT_LT(gputest::maxAbsDiff(back, rgb), 2e-3);
    }
}

TEST_F(ColorSpaceTest, PhotoMatchesTheFormulasAndRoundTrips)
{
    const cv::Mat rgb = gputest::photo("coffee.png", 160);
    ASSERT_FALSE(rgb.empty());
    const cv::Mat lab = convert(ColorSpaceConvert::RGBToLab, rgb);
    EXPECT_LT(gputest::maxAbsDiff(lab, cpuref::rgbToLab(rgb)), 1e-4);

    const cv::Mat back = convert(ColorSpaceConvert::LabToRGB, lab);
    // The reference starts from the GPU's own Lab, so errors of the forward step do not count
    // here.
    EXPECT_LT(gputest::maxAbsDiff(back, cpuref::labToRgb(lab)), 1e-4);
    // Every sRGB colour lies inside the stored Lab range, so it survives.
    EXPECT_LT(gputest::maxAbsDiff(back, rgb), 1e-3);
}

TEST_F(ColorSpaceTest, ForwardDoesNotClampBackwardDoes)
{
    const cv::Mat bright(1, 1, CV_32FC3, cv::Scalar(2.f, 2.f, 2.f));
    const cv::Mat lab = convert(ColorSpaceConvert::RGBToLab, bright);
    EXPECT_NEAR(lab.at<cv::Vec3f>(0, 0)[0], cpuref::rgbToLab(cv::Vec3f(2.f, 2.f, 2.f))[0], 1e-4);
    // A forward step that clamped would stop at L = 1, even if the reference clamped too.
    EXPECT_GT(lab.at<cv::Vec3f>(0, 0)[0], 1.2f);

    const cv::Mat back = convert(ColorSpaceConvert::LabToRGB, lab);
    EXPECT_LT(gputest::maxAbsDiff(back, cv::Mat(1, 1, CV_32FC3, cv::Scalar::all(1.f))), 1e-4);
}

TEST_F(ColorSpaceTest, OtherModesDrawNothing)
{
    TSFbo source = gputest::upload(cv::Mat(4, 4, CV_32FC3, cv::Scalar::all(0.3)));
    // Differs from the grey source, so even a plain copy of it would show.
    const cv::Mat before(4, 4, CV_32FC3, cv::Scalar(0.1, 0.2, 0.9));
    TSFbo target = gputest::upload(before);
    EXPECT_TRUE(converter.proc(ColorSpaceConvert::Mode(2), source, target));
    EXPECT_EQ(gputest::maxAbsDiff(gputest::download(target), before), 0.0);
}

} // namespace
