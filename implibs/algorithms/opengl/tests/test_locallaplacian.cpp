// The local Laplacian filter against the same algorithm on the CPU, its
// pyramid and group arithmetic, and its pass-through cases.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "LocalLaplacianReference.h"
#include "local_laplacian_filter/LocalLaplacianFilter.h"
#include "local_laplacian_filter/passes/Remap.h"

#include <gtest/gtest.h>

using zanther::image_processing::algorithms::opengl::LocalLaplacianFilter;
using zanther::image_processing::algorithms::opengl::Remap;

namespace {

struct Curve
{
    float micro, low, medium, high;
};

// Luminance of a sample photo as CV_32FC1.
cv::Mat photoY(const char* name, int maxSide)
{
    const cv::Mat rgb = gputest::photo(name, maxSide);
    cv::Mat y;
    cv::transform(rgb, y, cv::Matx13f(0.21875f, 0.71875f, 0.0625f));
    return y;
}

class LocalLaplacianTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        filter = std::make_unique<LocalLaplacianFilter>();
    }

    cv::Mat run(const cv::Mat& y, const Curve& c)
    {
        filter->setupCurve(c.micro, c.low, c.medium, c.high);
        return proc(y);
    }

    cv::Mat proc(const cv::Mat& y)
    {
        TSFbo in = gputest::upload(y, GL_R32F);
        TSFbo out(in.size(), GL_R32F);
        filter->proc(in, out);
        return gputest::download(out, 1);
    }

    Remap& remap() { return *static_cast<Remap*>(filter->passSet().passes.value("Remap")); }

    zvtest::GLTestContext m_gl;
    std::unique_ptr<LocalLaplacianFilter> filter;
};

TEST(LocalLaplacianArithmetic, LevelCount)
{
    struct Case
    {
        int w, h, levels;
    };
    const Case cases[] = {{1024, 768, 8}, {1024, 1024, 9}, {4000, 3000, 10}, {1001, 600, 8}, {767, 2000, 8},
                          {8, 8, 2},      {7, 50, 1},      {4, 4, 1},        {3, 100, 0}, {1, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(LocalLaplacianFilter::levelCount(c.w, c.h), c.levels) << c.w << " x " << c.h;
}

TEST(LocalLaplacianArithmetic, GroupsAndSelection)
{
    struct Case
    {
        int K, groups;
        QVector3D lastSel;
    };
    const Case cases[] = {{33, 11, {0, 0, 1}}, {34, 11, {0, 0, 0}}, {32, 11, {0, 1, 1}},
                          {63, 21, {0, 0, 1}}, {48, 16, {0, 0, 1}}, {96, 32, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.K);
        const int groups = LocalLaplacianFilter::groupCount(c.K);
        EXPECT_EQ(groups, c.groups);
        EXPECT_EQ(LocalLaplacianFilter::selection(groups - 1, c.K), c.lastSel);
        // Only the last group can reach past reference K.
        for (int k1 = 0; k1 + 1 < groups; ++k1)
            EXPECT_EQ(LocalLaplacianFilter::selection(k1, c.K), QVector3D(0, 0, 0)) << k1;
    }
}

TEST_F(LocalLaplacianTest, PyramidLevelSizes)
{
    filter->setupBuffer(1024, 768);
    ASSERT_EQ(filter->levels(), 8);
    const auto& pyr = filter->gaussianPyramid();
    ASSERT_EQ(pyr.size(), 8u);
    EXPECT_EQ(pyr.front().size(), QSize(1024, 768));
    EXPECT_EQ(pyr.back().size(), QSize(8, 6));
    EXPECT_EQ(pyr.front().internalFormat(), GLenum(GL_R16F));

    filter->setupBuffer(1001, 600);
    const QSize expected[] = {{1001, 600}, {500, 300}, {250, 150}, {125, 75}, {62, 37}, {31, 18}, {15, 9}, {7, 4}};
    ASSERT_EQ(filter->gaussianPyramid().size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(filter->gaussianPyramid()[size_t(i)].size(), expected[i]) << i;
}

// The GPU filter and the CPU reference share the remapping table; the table
// itself is checked against its defining numbers in test_remapcurve.cpp.
// Tolerance: mean |GPU - CPU| below 1.5e-3 (three half-float steps at 0.5),
// every pixel within 8e-3, and the mean under 6 % of the filter's own mean
// change. llvmpipe truncates when it stores a half float, and its linear
// sampling at a texel centre can return a hair less than the texel, so each
// of the K / 3 groups that redraws an output level may lower it by one step;
// the CPU side samples exactly. Without groups the two agree to 2 steps.
TEST_F(LocalLaplacianTest, PhotoMatchesCpuReference)
{
    const Curve curves[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, {-1, -1, -1, -1}, {0, 0, -1, 0.7f}};
    for (const char* name : {"coffee.png", "chelsea.png"}) {
        const cv::Mat y = photoY(name, 160);
        for (const Curve& c : curves) {
            SCOPED_TRACE(testing::Message() << name << " micro " << c.micro << " low " << c.low << " medium "
                                            << c.medium << " high " << c.high);
            const cv::Mat gpu = run(y, c);
            const cv::Mat cpu = llfref::localLaplacian(y, remap().m_lut, remap().m_K);
            const double meanDiff = gputest::meanAbsDiff(gpu, cpu);
            EXPECT_LT(meanDiff, 1.5e-3);
            EXPECT_LT(gputest::maxAbsDiff(gpu, cpu), 8e-3);
            const double effect = gputest::meanAbsDiff(cpu, y);
            if (effect > 0.01)
                EXPECT_LT(meanDiff, 0.06 * effect);
        }
    }
}

// K = 1 leaves no group: only the pyramid is built and collapsed, and GPU
// and CPU agree to two half-float steps.
TEST_F(LocalLaplacianTest, PyramidAloneMatchesCpuReferenceClosely)
{
    const cv::Mat y = photoY("coffee.png", 160);
    filter->setupCurve(0, 0, 0, 0);
    remap().setup(1, 0.2f, 1.f, 1.f, 0.f);
    const cv::Mat gpu = proc(y);
    EXPECT_LE(gputest::maxAbsDiff(gpu, llfref::localLaplacian(y, remap().m_lut, 1)), 2.0 / 1024.0);
}

// Local contrast = mean |y - GaussianBlur(y, 2 px)| of a 192 px photo, as a
// ratio to the input's. Positive amounts raise it, negative ones lower it;
// micro (differences up to 0.05) moves it least at this scale.
TEST_F(LocalLaplacianTest, DetailBoostAndAttenuation)
{
    struct Case
    {
        Curve curve;
        double minRatio, maxRatio;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, 1.1, 1.3},  {{0.5f, 0, 0, 0}, 1.04, 1.15}, {{0, 1, 1, 0}, 1.4, 1.8},
        {{1, 1, 1, 1}, 1.8, 2.6},  {{-1, 0, 0, 0}, 0.9, 0.98},    {{-1, -1, -1, -1}, 0.5, 0.7},
        {{0, 0, 0, 0}, 0.98, 1.02},
    };
    const cv::Mat y = photoY("astronaut.png", 192);
    const double before = llfref::localContrast(y);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "micro " << c.curve.micro << " low " << c.curve.low << " medium "
                                        << c.curve.medium << " high " << c.curve.high);
        const double ratio = llfref::localContrast(run(y, c.curve)) / before;
        EXPECT_GT(ratio, c.minRatio);
        EXPECT_LT(ratio, c.maxRatio);
    }
}

// All parameters 0: every table entry is 1024 and remapping adds
// 2 * 1024/2047 - 1 = 1/2047 (an 8-bit table would add 1/255 to every
// pixel). The half-float drift described above stays within 1.5e-3.
TEST_F(LocalLaplacianTest, ZeroCurveKeepsTheImage)
{
    const cv::Mat y = photoY("rocket.jpg", 160);
    const cv::Mat out = run(y, {0, 0, 0, 0});
    const double shift = cv::mean(out - y, y > 0.1f)[0];
    EXPECT_NEAR(shift, 1.0 / 2047.0, 1.5e-3);
    EXPECT_LT(shift, 1.0 / 255.0 - 2e-3);
    EXPECT_LT(gputest::maxAbsDiff(out, y), 6e-3);
}

TEST_F(LocalLaplacianTest, DarkPixelsKeepTheirDetail)
{
    // Every Gaussian value below 1/K (K = 63): nothing is remapped.
    cv::Mat y(64, 64, CV_32F);
    cv::RNG(5).fill(y, cv::RNG::UNIFORM, 0.0, 0.012);
    const cv::Mat out = run(y, {1, 1, 1, 1});
    EXPECT_LT(gputest::maxAbsDiff(out, y), 1e-4);
    // The same detail on a mid grey is boosted.
    const cv::Mat grey = y + 0.5f;
    EXPECT_GT(llfref::localContrast(run(grey, {1, 1, 1, 1})), 1.5 * llfref::localContrast(grey));
}

TEST_F(LocalLaplacianTest, RepeatedCallsGiveTheSameOutput)
{
    const cv::Mat y = photoY("chelsea.png", 128);
    const cv::Mat first = run(y, {0.8f, 0.2f, -0.3f, 0.5f});
    const cv::Mat second = proc(y);
    EXPECT_EQ(gputest::maxAbsDiff(first, second), 0.0);
}

TEST_F(LocalLaplacianTest, PassThroughCases)
{
    cv::Mat y(8, 8, CV_32F);
    cv::RNG(2).fill(y, cv::RNG::UNIFORM, 0.0, 1.0);
    // No curve yet.
    EXPECT_EQ(gputest::maxAbsDiff(proc(y), y), 0.0);
    // Shorter side under 4 pixels: no pyramid level.
    filter->setupCurve(1, 1, 1, 1);
    const cv::Mat thin = y.rowRange(0, 3).clone();
    EXPECT_EQ(gputest::maxAbsDiff(proc(thin), thin), 0.0);
    EXPECT_LE(filter->levels(), 0);
}

TEST_F(LocalLaplacianTest, ColourConversions)
{
    const cv::Mat rgb = gputest::photo("coffee.png", 96);
    cv::Mat rgba;
    cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
    for (int y = 0; y < rgba.rows; ++y)
        for (int x = 0; x < rgba.cols; ++x)
            rgba.at<cv::Vec4f>(y, x)[3] = float(x) / float(rgba.cols);
    TSFbo colour = gputest::upload(rgba);

    TSFbo y(colour.size(), GL_RGBA32F);
    filter->convertRGB2Y(colour, y);
    const cv::Mat gy = gputest::download(y, 4);
    cv::Mat expectedY;
    cv::transform(rgb, expectedY, cv::Matx13f(0.21875f, 0.71875f, 0.0625f));
    EXPECT_LT(gputest::maxAbsDiff(cpuref::channel(gy, 0), expectedY), 2e-6);
    EXPECT_LT(gputest::maxAbsDiff(cpuref::channel(gy, 3), cpuref::channel(rgba, 3)), 1e-6);

    // Luminance is clamped to [0, 1].
    const cv::Mat extremes = (cv::Mat_<cv::Vec4f>(1, 2) << cv::Vec4f(2, 2, 2, 1), cv::Vec4f(-1, -1, -1, 1));
    TSFbo extremesY(2, 1, GL_RGBA32F);
    filter->convertRGB2Y(gputest::upload(extremes), extremesY);
    const cv::Mat ey = cpuref::channel(gputest::download(extremesY, 1), 0);
    EXPECT_EQ(ey.at<float>(0, 0), 1.f);
    EXPECT_EQ(ey.at<float>(0, 1), 0.f);

    // The colour's own luminance as yprime gives the colour back.
    TSFbo out(colour.size(), GL_RGBA32F);
    filter->normalizeY(colour, y, y, out);
    const cv::Mat back = gputest::download(out, 4);
    EXPECT_LT(gputest::maxAbsDiff(back, rgba), 2e-3);

    // A brighter yprime scales the chroma by the luminance gain.
    TSFbo brighter = gputest::upload(cv::Mat(expectedY * 1.2f), GL_R32F);
    filter->normalizeY(colour, y, brighter, out);
    const cv::Mat bright = gputest::download(out, 3);
    const cv::Vec3f c = rgb.at<cv::Vec3f>(40, 50);
    const float Y = expectedY.at<float>(40, 50), Yp = 1.2f * Y;
    const float gain = std::clamp((Yp + 0.02f) / (Y + 0.02f), 0.75f, 3.f);
    const float U = (c[0] - Y) * gain, V = (c[2] - Y) * gain;
    const cv::Vec3f want(Yp + U, Yp - 0.3043f * U - 0.0870f * V, Yp + V);
    EXPECT_LT(cv::norm(bright.at<cv::Vec3f>(40, 50) - want, cv::NORM_INF), 1e-5);
}

} // namespace
