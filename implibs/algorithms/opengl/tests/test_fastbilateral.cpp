// The bilateral grid against a brute-force bilateral filter with the same
// sigmas and guide, plus its grid geometry and edge cases.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "edge_aware_filter/BilateralGridGeometry.h"
#include "edge_aware_filter/FastBilateralFilter.h"
#include "edge_aware_filter/passes/FastBilateralPassFactory.h"
#include "RenderPass.h"

#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>
#include <memory>

using zanther::image_processing::algorithms::opengl::FastBilateralFilter;

namespace {

TEST(BilateralGridGeometryTest, CellCountsAndFit)
{
    struct Case
    {
        const char* name;
        QSize size;
        int spatialSigma;
        float rangeSigma;
        int expectedSigma, gridW, gridH, gridD;
    };
    const Case cases[] = {
        {"range sigma 0.15 gives 7, levels 0..8", QSize(640, 427), 20, 0.15f, 20, 32, 21, 7},
        {"1 x 1 image", QSize(1, 1), 1, 0.1f, 1, 0, 0, 10},
        {"sigma 0 is taken as 1", QSize(8, 6), 0, 0.1f, 1, 7, 5, 10},
        {"too large for the texture: sigma raised", QSize(1100, 300), 1, 0.1f, 2, 550, 150, 10},
        {"4000 x 3000 with sigma 1", QSize(4000, 3000), 1, 0.1f, 6, 667, 500, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BilateralGridGeometry g = BilateralGridGeometry::fitted(c.size, c.spatialSigma, c.rangeSigma, 2048);
        EXPECT_EQ(g.spatialSigma, c.expectedSigma);
        EXPECT_EQ(g.gridW, c.gridW);
        EXPECT_EQ(g.gridH, c.gridH);
        EXPECT_EQ(g.gridD, c.gridD);
        EXPECT_TRUE(g.fits(2048));
    }
    // The sigma is raised only as far as needed.
    const BilateralGridGeometry one = BilateralGridGeometry::forImage(QSize(4000, 3000), 5, 0.1f);
    EXPECT_FALSE(one.fits(2048));
    // Even a one-cell grid cannot hold a million levels: the range sigma gives way.
    const BilateralGridGeometry fine = BilateralGridGeometry::fitted(QSize(64, 64), 1, 1e-6f, 2048);
    EXPECT_TRUE(fine.fits(2048));
    EXPECT_GT(fine.rangeSigma, 1e-6f);
}

// The splat pass alone: every pixel lands in texel (tile origin + cell + 2)
// of its value level's tile, summing (colour, 1).
TEST(BuildPDF2Test, SplatPutsEveryPixelIntoItsTiledCell)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    FastBilateralPassFactory factory;
    std::unique_ptr<RenderPass> pass(factory.create("buildPDF2"));
    ASSERT_NE(pass, nullptr);

    // 4 x 2 pixels, sS = 2, sR = 0.5: gridW = 2, gridH = 1, gridD = 2;
    // tiles of 6 x 5 texels, 341 per row.
    const float values[2][4] = {{0.1f, 0.2f, 0.9f, 0.6f}, {0.1f, 0.3f, 0.4f, 1.0f}};
    cv::Mat image(2, 4, CV_32FC3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.at<cv::Vec3f>(y, x) = cv::Vec3f(values[y][x], 0.5f, float(x + 4 * y));
    TSFbo source = gputest::upload(image);
    TSFbo grid(QSize(2048, 2048), GL_RGBA32F);
    pass->setVBO(source.size());
    pass->setResource("edge", "2D", int(source.texture()), 1, GL_NEAREST, GL_MIRRORED_REPEAT);
    pass->setResource("data", "2D", int(source.texture()), 0, GL_NEAREST, GL_MIRRORED_REPEAT);
    pass->bind();
    pass->program.setUniformValue("imgSize", QVector2D(4, 2));
    pass->program.setUniformValue("sigma", QVector3D(2, 2, 0.5f));
    pass->program.setUniformValue("gridLayout", QVector4D(2, 1, 2, 2048));
    pass->release();
    pass->render(QSize(2048, 2048), grid);
    const cv::Mat texels = gputest::download(grid, 4)(cv::Rect(0, 0, 24, 8)).clone();

    cv::Mat expected(texels.size(), CV_32FC4, cv::Scalar::all(0));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int gx = int(std::floor(x / 2.f + 0.5f));
            const int gy = int(std::floor(y / 2.f + 0.5f));
            const int gz = int(std::floor(values[y][x] / 0.5f + 0.5f));
            const cv::Vec3f c = image.at<cv::Vec3f>(y, x);
            expected.at<cv::Vec4f>(gy + 2, 6 * gz + gx + 2) += cv::Vec4f(c[0], c[1], c[2], 1.f);
        }
    }
    EXPECT_LT(gputest::maxAbsDiff(texels, expected), 1e-5);
    EXPECT_EQ(cv::countNonZero(cpuref::channel(texels, 3)), 7); // two pixels share a cell
    // Nothing anywhere else in the texture.
    EXPECT_NEAR(cv::sum(gputest::download(grid, 4))[3], 8.0, 1e-6);
}

class FastBilateralTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    cv::Mat run(FastBilateralFilter& filter, const cv::Mat& source, const cv::Mat& guide, int sS, float sR,
                FastBilateralFilter::Mode mode)
    {
        TSFbo src = gputest::upload(source);
        TSFbo gd = guide.empty() ? src : gputest::upload(guide);
        TSFbo target(src.size(), GL_RGBA32F);
        EXPECT_TRUE(filter.setup(src, gd, sS, sR, mode));
        EXPECT_TRUE(filter.proc(src, gd, target));
        return gputest::download(target);
    }

    // The brute-force reference of Lab mode: filter normalised Lab guided by
    // its L, back to RGB.
    static cv::Mat labReference(const cv::Mat& rgb, float sS, float sR)
    {
        const cv::Mat lab = cpuref::rgbToLab(rgb);
        const cv::Mat filtered = cpuref::jointBilateral(lab, cpuref::channel(lab, 0), sS, sR, int(3 * sS));
        return cpuref::labToRgb(filtered);
    }

    zvtest::GLTestContext m_gl;
};

TEST_F(FastBilateralTest, LabModeOnPhotosFollowsBruteForceBilateral)
{
    // The grid is an approximation (box splat, 3 x 3 x 3 blur, linear
    // slice). Measured: mean error 0.003-0.005 while the filter itself moves
    // pixels by 0.013-0.027 on average; allowed: mean 0.01, and at most 1 %
    // of the values more than 0.05 off.
    for (const char* name : {"chelsea.png", "rocket.jpg", "astronaut.png"}) {
        SCOPED_TRACE(name);
        const cv::Mat rgb = gputest::photo(name, 128);
        ASSERT_FALSE(rgb.empty());
        FastBilateralFilter filter;
        const cv::Mat out = run(filter, rgb, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
        const cv::Mat ref = labReference(rgb, 4.f, 0.1f);
        EXPECT_LT(gputest::meanAbsDiff(out, ref), 0.01);
        const cv::Mat farOff = cv::Mat(cv::abs(out - ref)).reshape(1) > 0.05;
        EXPECT_LT(double(cv::countNonZero(farOff)) / double(farOff.total()), 0.01);
        // And it does smooth: the reference moves the image, so must the grid.
        EXPECT_GT(gputest::meanAbsDiff(out, rgb), 0.5 * gputest::meanAbsDiff(ref, rgb));
    }
}

TEST_F(FastBilateralTest, StepEdgeStaysSharpWhileNoiseIsSmoothed)
{
    cv::Mat edge = gputest::stepEdge(64, 32, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f});
    cv::Mat noise(edge.size(), CV_32FC3);
    cv::RNG rng(7);
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 0.02);
    const cv::Mat noisy = edge + noise;

    FastBilateralFilter filter;
    const cv::Mat out = run(filter, noisy, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    // Both sides keep their level right up to the edge...
    for (int x : {30, 31, 32, 33}) {
        const float expected = x < 32 ? 0.2f : 0.8f;
        EXPECT_NEAR(cv::mean(out.col(x))[0], expected, 0.02) << "column " << x;
    }
    // ...and the noise is mostly gone.
    cv::Mat diff = cv::abs(out - edge);
    EXPECT_LT(cv::mean(diff)[0], 0.5 * cv::mean(cv::abs(noise))[0]);
}

TEST_F(FastBilateralTest, UniformAndSinglePixelImagesComeBackUnchanged)
{
    struct Case
    {
        const char* name;
        cv::Size size;
        int spatialSigma;
    };
    const Case cases[] = {{"uniform grey", {40, 30}, 4}, {"1 x 1", {1, 1}, 1}, {"sigma 0 on 3 x 2", {3, 2}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cv::Mat grey(c.size, CV_32FC3, cv::Scalar(0.4, 0.5, 0.6));
        FastBilateralFilter filter;
        const cv::Mat out = run(filter, grey, cv::Mat(), c.spatialSigma, 0.15f, FastBilateralFilter::LabLightness);
        // Up to the Lab round trip through 16-bit float images (measured 0.0022).
        EXPECT_LT(gputest::maxAbsDiff(out, grey), 3e-3);
        EXPECT_EQ(filter.sigma().x(), std::max(c.spatialSigma, 1));
    }
}

TEST_F(FastBilateralTest, GuideModeFiltersAlongTheGuideEdges)
{
    // Source: a photo; guide: a step edge. Colours do not mix across the
    // guide's edge even where the source has none there.
    const cv::Mat source = gputest::photo("astronaut.png", 64);
    const cv::Mat guide = gputest::stepEdge(source.cols, source.rows, {0.1f, 0.f, 0.f}, {0.9f, 0.f, 0.f});
    FastBilateralFilter filter;
    const cv::Mat out = run(filter, source, guide, 3, 0.1f, FastBilateralFilter::GuideImage);
    const cv::Mat ref = cpuref::jointBilateral(source, cpuref::channel(guide, 0), 3.f, 0.1f, 9);
    // Measured 0.011 while the filter moves pixels by 0.125 on average.
    EXPECT_LT(gputest::meanAbsDiff(out, ref), 0.015);

    // Without the guide's edge the same pixels would blend both halves.
    const cv::Mat flat(source.size(), CV_32FC3, cv::Scalar(0.5, 0, 0));
    const cv::Mat blended = run(filter, source, flat, 3, 0.1f, FastBilateralFilter::GuideImage);
    const int x = source.cols / 2;
    EXPECT_LT(gputest::meanAbsDiff(out.col(x), ref.col(x)), gputest::meanAbsDiff(blended.col(x), ref.col(x)));
}

TEST_F(FastBilateralTest, SecondSetupWithASmallerImageGivesTheSameAsAFreshFilter)
{
    const cv::Mat large = gputest::photo("coffee.png", 120);
    const cv::Mat small = gputest::photo("chelsea.png", 50);
    FastBilateralFilter reused;
    run(reused, large, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    const cv::Mat second = run(reused, small, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    FastBilateralFilter fresh;
    const cv::Mat expected = run(fresh, small, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    ASSERT_EQ(second.size(), small.size());
    EXPECT_LT(gputest::maxAbsDiff(second, expected), 1e-5);
}

TEST_F(FastBilateralTest, ProcBeforeSetupLeavesTheTargetAlone)
{
    FastBilateralFilter filter;
    TSFbo source = gputest::upload(cv::Mat(8, 8, CV_32FC3, cv::Scalar::all(0.5)));
    const cv::Mat before(8, 8, CV_32FC3, cv::Scalar(0.1, 0.2, 0.3));
    TSFbo target = gputest::upload(before);
    EXPECT_FALSE(filter.proc(source, source, target));
    EXPECT_EQ(gputest::maxAbsDiff(gputest::download(target), before), 0.0);
}

TEST_F(FastBilateralTest, ReleasedImagesAreMadeAgainByTheNextSetup)
{
    const cv::Mat photo = gputest::photo("coffee.png", 80);
    FastBilateralFilter filter;
    const cv::Mat first = run(filter, photo, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    filter.releaseImages();

    TSFbo source = gputest::upload(photo);
    const cv::Mat before(photo.size(), CV_32FC3, cv::Scalar(0.1, 0.2, 0.3));
    TSFbo target = gputest::upload(before);
    EXPECT_FALSE(filter.proc(source, source, target));
    EXPECT_EQ(gputest::maxAbsDiff(gputest::download(target), before), 0.0);

    const cv::Mat again = run(filter, photo, cv::Mat(), 4, 0.1f, FastBilateralFilter::LabLightness);
    EXPECT_EQ(gputest::maxAbsDiff(again, first), 0.0);
}

TEST_F(FastBilateralTest, SplattingRestoresTheBlendState)
{
    auto* f = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    f->initializeOpenGLFunctions();
    TSFbo image = gputest::upload(cv::Mat(16, 16, CV_32FC3, cv::Scalar::all(0.5)));
    FastBilateralFilter filter;
    for (bool blendOn : {false, true}) {
        SCOPED_TRACE(blendOn ? "blending on" : "blending off");
        blendOn ? f->glEnable(GL_BLEND) : f->glDisable(GL_BLEND);
        f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        filter.setup(image, image, 4, 0.1f, FastBilateralFilter::LabLightness);
        EXPECT_EQ(bool(f->glIsEnabled(GL_BLEND)), blendOn);
        GLint src = 0, dst = 0;
        f->glGetIntegerv(GL_BLEND_SRC_ALPHA, &src);
        f->glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
        EXPECT_EQ(src, GL_SRC_ALPHA);
        EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    }
    f->glDisable(GL_BLEND);
}

TEST_F(FastBilateralTest, GridTooLargeForTheTextureRaisesTheSigmaInsteadOfCropping)
{
    // 1100 x 300 with spatial sigma 1 needs 12 tiles of 1103 x 303 texels.
    cv::Mat image(300, 1100, CV_32FC3);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            image.at<cv::Vec3f>(y, x) = cv::Vec3f(float(x) / 1100.f, float(y) / 300.f, (x / 50 + y / 50) % 2 ? 0.8f : 0.2f);
    gputest::LogCapture log;
    FastBilateralFilter filter;
    const cv::Mat out = run(filter, image, cv::Mat(), 1, 0.1f, FastBilateralFilter::LabLightness);
    EXPECT_EQ(log.count("does not fit"), 1);
    EXPECT_EQ(filter.sigma().x(), 2.f);
    // Every part of the image is filtered, none lost.
    const cv::Mat ref = labReference(image, 2.f, 0.1f);
    EXPECT_LT(gputest::meanAbsDiff(out, ref), 0.01);
    EXPECT_LT(gputest::meanAbsDiff(out.colRange(1000, 1100), ref.colRange(1000, 1100)), 0.01);
}

} // namespace
