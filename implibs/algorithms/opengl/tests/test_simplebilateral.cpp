// The brute-force GPU bilateral filter against the same sum on the CPU.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "edge_aware_filter/SimpleBilateralFilter.h"

#include <gtest/gtest.h>

using zanther::image_processing::algorithms::opengl::SimpleBilateralFilter;

namespace {

class SimpleBilateralTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    // Sets the filter up anew on each call, so one test can run several sigmas. The float target
    // keeps the result unrounded for the tight tolerances.
    cv::Mat run(const cv::Mat& source, int spatialSigma, float rangeSigma, int channels = 3)
    {
        TSFbo src = gputest::upload(source);
        TSFbo target(src.size(), GL_RGBA32F);
        EXPECT_TRUE(filter.setup(spatialSigma, rangeSigma, SimpleBilateralFilter::Default));
        EXPECT_TRUE(filter.proc(src, target));
        return gputest::download(target, channels);
    }

    // Declared before the filter so that it is destroyed after it.
    zvtest::GLTestContext m_gl;
    SimpleBilateralFilter filter;
};

TEST_F(SimpleBilateralTest, PhotoMatchesTheCpuSum)
{
    struct Case
    {
        const char* photo;
        int spatialSigma;
        float rangeSigma;
    };
    const Case cases[] = {{"chelsea.png", 2, 0.1f}, {"rocket.jpg", 3, 0.05f}, {"coffee.png", 1, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        const cv::Mat rgb = gputest::photo(c.photo, 96);
        const cv::Mat out = run(rgb, c.spatialSigma, c.rangeSigma);
        // The window radius is twice the spatial sigma: 1, 2 and 3 give 2, 4 and 6 pixels.
        const int r = int(std::ceil(2.f * c.spatialSigma));
        const cv::Mat ref = cpuref::bilateralRGB(rgb, float(c.spatialSigma), c.rangeSigma, r);
        // Same sum, float textures: only rounding differs.
        EXPECT_LT(gputest::maxAbsDiff(out, ref), 1e-4);
        // Makes sure the filter visibly changed the photo, so that the match above is not one
        // between near copies of the input.
        EXPECT_GT(gputest::meanAbsDiff(out, rgb), 1e-3);
    }
}

TEST_F(SimpleBilateralTest, SigmaOneReachesTwoPixels)
{
    // A single bright pixel with a huge range sigma: it shows up exactly in
    // the 5 x 5 window around it.
    cv::Mat impulse(11, 11, CV_32FC3, cv::Scalar::all(0));
    impulse.at<cv::Vec3f>(5, 5) = cv::Vec3f(1, 1, 1);
    const cv::Mat out = cpuref::channel(run(impulse, 1, 100.f), 0);
    // Covers columns and rows 3 to 7, two pixels either side of the bright one at 5.
    const cv::Rect window(3, 3, 5, 5);
    // This count shows that every pixel in the window is reached; the next one, over the whole
    // image, shows that none outside is.
    EXPECT_EQ(cv::countNonZero(out(window) > 1e-6), 25);
    EXPECT_EQ(cv::countNonZero(out > 1e-6), 25);
}

TEST_F(SimpleBilateralTest, RangeSigmaLimits)
{
    const cv::Mat rgb = gputest::photo("astronaut.png", 64);
    // Tiny: only identical colours count, the photo comes back.
    EXPECT_LT(gputest::maxAbsDiff(run(rgb, 2, 1e-4f), rgb), 1e-3);
    // Huge: a Gaussian blur over the same window.
    const cv::Mat blurred = cpuref::jointBilateral(rgb, cv::Mat(rgb.size(), CV_32F, cv::Scalar(0)), 2.f, 1.f, 4);
    // The reference uses a constant guide image, so its range term is the same for every pixel and
    // only the spatial weights remain. Its radius of 4 matches a spatial sigma of 2.
    EXPECT_LT(gputest::maxAbsDiff(run(rgb, 2, 1e3f), blurred), 1e-4);
}

TEST_F(SimpleBilateralTest, AlphaPassesThroughUnfiltered)
{
    cv::Mat rgba(16, 16, CV_32FC4);
    // The fixed seed gives the same noise on each run.
    cv::RNG(3).fill(rgba, cv::RNG::UNIFORM, 0.0, 1.0);
    const cv::Mat out = run(rgba, 2, 0.3f, 4);
    // No tolerance: alpha has to arrive bit for bit.
    EXPECT_EQ(gputest::maxAbsDiff(cpuref::channel(out, 3), cpuref::channel(rgba, 3)), 0.0);
}

TEST(SimpleBilateralBeforeSetup, ProcLeavesTheTargetAlone)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    SimpleBilateralFilter filter;
    TSFbo source = gputest::upload(cv::Mat(8, 8, CV_32FC3, cv::Scalar::all(0.5)));
    // Differs from the source in every channel, so a draw or a clear would show up.
    const cv::Mat before(8, 8, CV_32FC3, cv::Scalar(0.1, 0.2, 0.3));
    TSFbo target = gputest::upload(before);
    EXPECT_FALSE(filter.proc(source, target));
    EXPECT_EQ(gputest::maxAbsDiff(gputest::download(target), before), 0.0);
}

} // namespace
