// The Laplacian-pyramid processor: reference-level count, gain profile,
// what each parameter does to a photo, and the GL state it leaves.
#include "GLTestContext.h"
#include "LLFProc.h"
#include "LogRecorder.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Luminance of a sample photo, shrunk to maxSide, as CV_32FC1.
cv::Mat photoY(const char* name, int maxSide)
{
    cv::Mat grey = cv::imread(std::string(ZV_TESTDATA_DIR) + "/" + name, cv::IMREAD_GRAYSCALE);
    grey.convertTo(grey, CV_32F, 1.0 / 255.0);
    const double f = double(maxSide) / std::max(grey.cols, grey.rows);
    cv::resize(grey, grey, cv::Size(), f, f, cv::INTER_AREA);
    return grey;
}

cv::Mat firstChannel(const TSFbo& image)
{
    cv::Mat rgba = image.dataToMat(CV_32FC4), c;
    cv::extractChannel(rgba, c, 0);
    return c;
}

// Mean |y - GaussianBlur(y, 2 px)|.
double localContrast(const cv::Mat& y)
{
    cv::Mat blurred;
    cv::GaussianBlur(y, blurred, cv::Size(0, 0), 2.0, 2.0, cv::BORDER_REFLECT);
    return cv::norm(y, blurred, cv::NORM_L1) / double(y.total());
}

class LLFProcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        llf = std::make_unique<LLFProc>();
    }

    cv::Mat run(const cv::Mat& y)
    {
        return firstChannel(llf->proc(TSFbo(y, GL_R32F)));
    }

    zvtest::GLTestContext m_gl;
    std::unique_ptr<LLFProc> llf;
};

TEST_F(LLFProcTest, ReferenceLevelCount)
{
    struct Case
    {
        float sigma, range;
        int steps;
        float sigmaAfter;
    };
    const Case cases[] = {{0.1f, 2.f, 20, 0.1f},   {0.01f, 2.f, 64, 0.025f}, {0.3f, 2.f, 8, 0.3f},
                          {0.07f, 2.f, 28, 0.07f}, {0.1f, 0.f, 8, 0.1f},     {0.025f, 1e30f, 64, 0.025f}};
    const cv::Mat y(16, 16, CV_32F, cv::Scalar(0.5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        llf->remapSigma = c.sigma;
        llf->range = c.range;
        zvtest::LogRecorder::clear();
        zvtest::LogRecorder::install();
        run(y);
        zvtest::LogRecorder::uninstall();
        EXPECT_EQ(llf->numSteps, c.steps);
        EXPECT_EQ(llf->remapSigma, c.sigmaAfter);
        EXPECT_TRUE(zvtest::LogRecorder::lines().contains(QString("LLFProc::proc() - --- numSteps: %1").arg(c.steps)));
    }
}

TEST_F(LLFProcTest, GainProfile)
{
    llf->detailGain = 2.f;
    llf->coarseGainRatio = 0.5f;
    struct Case
    {
        int level, levels;
        float gain;
    };
    const Case cases[] = {{0, 5, 2.f}, {4, 5, 1.f}, {2, 5, 1.f + std::sqrt(0.5f)}, {3, 5, 1.5f}, {0, 1, 2.f},
                          {0, 0, 2.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(llf->factI(c.level, c.levels), c.gain) << c.level << " of " << c.levels;
}

TEST_F(LLFProcTest, EmptyInputIsReturned)
{
    EXPECT_TRUE(llf->proc(TSFbo()).isEmpty());
}

// Without detail gain only the base layer changes: the image comes back,
// shifted by the brightness.
TEST_F(LLFProcTest, ZeroGainKeepsTheDetail)
{
    const cv::Mat y = photoY("coffee.png", 200);
    llf->detailGain = 0.f;
    EXPECT_LT(cv::norm(run(y), y, cv::NORM_INF), 4e-3);

    llf->brightness = 0.1f;
    const cv::Mat brighter = run(y);
    EXPECT_NEAR(cv::mean(brighter - y)[0], 0.1, 2e-3);
    EXPECT_NEAR(localContrast(brighter), localContrast(y), 2e-3 * localContrast(y) + 1e-4);

    llf->brightness = 0.f;
    llf->contrast = 2.f;
    const cv::Mat stronger = run(y);
    // The coarsest level is stretched around mid grey.
    EXPECT_GT(cv::norm(stronger, y, cv::NORM_L1) / double(y.total()), 1e-3);
}

// Local contrast = mean |y - GaussianBlur(y, 2 px)| of a 200 px photo, as a
// ratio to the input's: positive gains raise it, negative gains lower it.
TEST_F(LLFProcTest, DetailBoostAndAttenuation)
{
    struct Case
    {
        float gain, ratio;
        double minRatio, maxRatio;
    };
    const Case cases[] = {{1.f, 1.f, 1.1, 1.3}, {0.5f, 1.f, 1.04, 1.15}, {1.f, 0.f, 1.1, 1.3},
                          {-0.7f, 1.f, 0.8, 0.95}, {0.f, 1.f, 0.99, 1.01}};
    const cv::Mat y = photoY("astronaut.png", 200);
    const double before = localContrast(y);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gain " << c.gain << " coarse ratio " << c.ratio);
        llf->detailGain = c.gain;
        llf->coarseGainRatio = c.ratio;
        const double ratio = localContrast(run(y)) / before;
        EXPECT_GT(ratio, c.minRatio);
        EXPECT_LT(ratio, c.maxRatio);
    }
}

TEST_F(LLFProcTest, SizeFormatAndSmallPyramids)
{
    cv::Mat y(37, 53, CV_32FC4, cv::Scalar(0.4, 0.2, 0.1, 1));
    const TSFbo out = llf->proc(TSFbo(y, GL_RGBA16F));
    EXPECT_EQ(out.size(), QSize(53, 37));
    EXPECT_EQ(out.internalFormat(), GLenum(GL_RGBA16F));
    // 4 x 4 gives two pyramid levels, 3 x 3 one; both run and stay finite.
    for (int side : {4, 3}) {
        SCOPED_TRACE(side);
        cv::Mat small(side, side, CV_32F);
        cv::RNG(side).fill(small, cv::RNG::UNIFORM, 0.2, 0.8);
        const cv::Mat result = run(small);
        EXPECT_TRUE(cv::checkRange(result));
        llf->detailGain = 0.f;
        EXPECT_LT(cv::norm(run(small), small, cv::NORM_INF), 4e-3);
        llf->detailGain = 1.f;
    }
}

TEST_F(LLFProcTest, LeavesTheBlendStateAsDocumented)
{
    QOpenGLFunctions_3_3_Core* f = llf->gl;
    f->glEnable(GL_BLEND);
    f->glBlendEquation(GL_FUNC_SUBTRACT);
    f->glBlendFunc(GL_ONE, GL_ZERO);
    const cv::Mat y = photoY("chelsea.png", 64);
    llf->detailGain = 0.f;
    // Blending left on by the caller does not leak into the base layer.
    EXPECT_LT(cv::norm(run(y), y, cv::NORM_INF), 4e-3);
    GLint src = 0, dst = 0, equation = 0;
    f->glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    f->glGetIntegerv(GL_BLEND_DST_RGB, &dst);
    f->glGetIntegerv(GL_BLEND_EQUATION_RGB, &equation);
    EXPECT_FALSE(f->glIsEnabled(GL_BLEND));
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(equation, GL_FUNC_ADD);
}

} // namespace
