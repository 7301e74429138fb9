// The worker's stage functions on a 3.3 core context: the flow stage's 16
// lines and identity, its debug line, the sharpen coverage, the detail
// sharpen, the vignette's uniforms and the HSL hue turn.
#include "GLTestContext.h"
#include "LogRecorder.h"
#include "RenderPass.h"
#include "TLumoraWorker.h"
#include "TSFbo.h"

#include <QColor>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointF>
#include <QVector2D>
#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace {

// Gives each test its own GL context and a worker built on it. The context must be valid before
// the worker is created, and TearDown destroys the worker while m_gl is still alive, so that its
// GL objects can be released.
class LumoraStages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        m_worker = std::make_unique<TLumoraWorker>("TLumora", 0u, 0u);
        // The tests look passes up by name and use the pointers unchecked, so a missing pass has
        // to stop the test here.
        ASSERT_TRUE(m_worker->missingPasses().isEmpty());
    }
    void TearDown() override { m_worker.reset(); }

    void setParams(const QVariantMap& params) { m_worker->setStateData({{"params", params}}); }
    // Reads back the value a stage last set; uniforms stay in the program object after rendering,
    // so the stage must have run first. The pass has to exist, and an unknown uniform name leaves
    // the result at 0.
    float uniform(const char* pass, const char* name)
    {
        RenderPass* p = m_worker->passes.value(pass);
        GLfloat value = 0;
        m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>()->glGetUniformfv(
            p->program.programId(), p->program.uniformLocation(name), &value);
        return value;
    }
    static cv::Mat read(const TSFbo& image) { return image.dataToMat(CV_32FC4); }

    zvtest::GLTestContext m_gl;
    std::unique_ptr<TLumoraWorker> m_worker;
};

} // namespace

// Runs the flow stage on a single lit pixel and sorts the lit output pixels by angle. The 16 lines
// count as 32 half-lines from the centre, so a missing half is noticed as well as light between
// the lines.
TEST_F(LumoraStages, BrightPixelBecomesSixteenStraightLines)
{
    const int side = 65;
    const int c = side / 2;
    cv::Mat black(side, side, CV_32FC4, cv::Scalar(0, 0, 0, 1));
    black.at<cv::Vec4f>(c, c) = cv::Vec4f(1, 1, 1, 1);
    TSFbo input(black, GL_RGBA32F);
    TSFbo output(side, side, GL_RGBA8);
    // R = 40 x 0.75 x 1 + 1 = 31.
    m_worker->flow2(input, output, 0.75f, 0.f, 0.f, false, 1.f, 1);
    const cv::Mat out = read(output);

    // Line d runs at (d + 0.05) pi / 16 and its opposite; a lit pixel 16 to
    // 30 px out lies within 1.5 px of one of them.
    const double step = M_PI / 16;
    int litPerLine[32] = {};
    int stray = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
            // Neighbouring half-lines are pi / 16 apart, which at 16 px is about 3.14 px, just
            // enough to keep two bands of 1.5 px either side from overlapping. The outer limit of
            // 30 stays 1 px inside the radius of 31.
            if (r < 16 || r > 30 || out.at<cv::Vec4f>(y, x)[0] <= 0.f)
                continue;
            const double angle = std::atan2(dy, dx) < 0 ? std::atan2(dy, dx) + 2 * M_PI : std::atan2(dy, dx);
            const int line = int(std::lround(angle / step - 0.05)) % 32;
            const double off = std::fabs(std::sin(angle - (line + 0.05) * step)) * r;
            if (off <= 1.5)
                ++litPerLine[line];
            else
                ++stray;
        }
    EXPECT_EQ(stray, 0) << "lit pixels between the lines";
    for (int line = 0; line < 32; ++line)
        EXPECT_GE(litPerLine[line], 5) << "line " << line;
    EXPECT_EQ(out.at<cv::Vec4f>(c, c)[3], 1.f);
}

// With strength 0 the other settings must not matter, so the test passes 0.3 for the next one and
// tries both values of inverted.
TEST_F(LumoraStages, StrengthZeroGivesTheInputInEightBits)
{
    cv::Mat noise(20, 24, CV_32FC4);
    cv::RNG(5).fill(noise, cv::RNG::UNIFORM, 0.f, 1.f);
    TSFbo input(noise, GL_RGBA32F);
    for (const bool inverted : {false, true}) {
        TSFbo output(24, 20, GL_RGBA8);
        m_worker->flow2(input, output, 0.f, 0.3f, 0.f, inverted, 1.f, 1);
        const cv::Mat out = read(output);
        double worst = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x)
                for (int i = 0; i < 3; ++i)
                    worst = std::max(worst, double(std::fabs(std::round(noise.at<cv::Vec4f>(y, x)[i] * 255.f) / 255.f
                                                             - out.at<cv::Vec4f>(y, x)[i])));
        // One 8-bit step is about 0.0039, so this tolerance admits float error but not a value
        // rounded to the neighbouring step. Alpha is not compared.
        EXPECT_LE(worst, 1e-6) << (inverted ? "inverted" : "normal");
    }
}

// The recorder is installed just around the call, so messages from creating the images do not
// count. 12.7188 is 40 x 0.5 x 0.5859375 + 1 = 12.71875 at six digits, while "radius:" carries the
// unscaled 0.5.
TEST_F(LumoraStages, FlowDebugLineCarriesTheRadius)
{
    TSFbo input(80, 60, GL_RGBA8);
    TSFbo output(80, 60, GL_RGBA8);
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    m_worker->flow2(input, output, 0.5f, 0.f, 0.f, false, 0.5859375f, 1);
    zvtest::LogRecorder::uninstall();
    const QStringList messages = zvtest::LogRecorder::lines();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "FlowProc::flow2 = Image Size:  width: 80  height: 60 1 12.7188 radius: 0.5  Scale Factor: 0.585938");
}

TEST_F(LumoraStages, SharpenCoverageFadesTowardsTheCorners)
{
    // The pipeline's defaults: coverage radius 0.5, transition 1 - 0.
    const int side = 201;
    // Float images are needed because the detail measured below is 0.02, which would be only about
    // five steps in 8 bits.
    cv::Mat base(side, side, CV_32FC4, cv::Scalar(0.3, 0.3, 0.3, 1));
    TSFbo q(base, GL_RGBA32F);
    TSFbo scratch(side, side, GL_RGBA32F);
    TSFbo blurred(side, side, GL_RGBA32F);
    // This call is made for the uniforms it leaves in the LumoraSharpen program; its output images
    // are not read. Without it the render below would run without the coverage settings.
    m_worker->sharpen(q, scratch, blurred, 1.f, 1.f, 0.f, 1.f, 1.f, 0.f, 0.f, 1.f, 0.5f);

    // Then the stage's sharpen program on detail 0.02 over that base: the
    // result is q + (1 + 9 coverage) 0.02.
    RenderPass* pass = m_worker->passes.value("LumoraSharpen");
    TSFbo p(cv::Mat(side, side, CV_32FC4, cv::Scalar(0.32, 0.32, 0.32, 1)), GL_RGBA32F);
    pass->setResource("inputTexture0", "2D", int(p.texture()), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
    pass->setResource("inputTexture1", "2D", int(q.texture()), 1, GL_LINEAR, GL_MIRRORED_REPEAT);
    TSFbo out(side, side, GL_RGBA32F);
    pass->render(out.size(), out);
    const cv::Mat result = read(out);
    // Solves the formula above for the coverage. Full coverage would give 0.3 + 10 x 0.02 = 0.5,
    // and no coverage 0.32. The images are grey, so one channel is enough.
    const auto coverage = [&](int x, int y) { return ((result.at<cv::Vec4f>(y, x)[1] - 0.3f) / 0.02f - 1.f) / 9.f; };
    EXPECT_NEAR(coverage(side / 2, side / 2), 0.998, 0.002);
    EXPECT_NEAR(coverage(side / 2, 0), 0.5, 0.01);
    EXPECT_NEAR(coverage(0, side / 2), 0.5, 0.01);
    EXPECT_NEAR(coverage(0, 0), 0.22, 0.01);
    EXPECT_NEAR(coverage(side - 1, side - 1), 0.22, 0.01);
}

// With d = input - smoothed, amount -1 adds nothing, 0 adds d and 1 adds the signed cube root of
// d, which lifts faint detail most: 0.5 over 0.492 gives 0.508 at 0 and 0.7 at 1.
TEST_F(LumoraStages, DetailSharpenAtMinusOneZeroAndOne)
{
    cv::Mat p(16, 16, CV_32FC4), q(16, 16, CV_32FC4);
    cv::RNG rng(9);
    rng.fill(p, cv::RNG::UNIFORM, 0.2f, 0.8f);
    rng.fill(q, cv::RNG::UNIFORM, 0.2f, 0.8f);
    TSFbo input(p, GL_RGBA32F);
    TSFbo smoothed(q, GL_RGBA32F);
    const struct
    {
        float amount;
        std::function<float(float, float)> expected;
    } cases[] = {
        {-1.f, [](float a, float) { return a; }},
        {0.f, [](float a, float b) { return std::clamp(2 * a - b, 0.f, 1.f); }},
        {1.f, [](float a, float b) {
             const float d = a - b;
             return std::clamp(a + std::copysign(std::cbrt(std::fabs(d)), d), 0.f, 1.f);
         }},
    };
    for (const auto& c : cases) {
        // The target is a float image that can hold values outside 0 to 1, so the clamping in the
        // expected values has to come from the stage. Inputs of 0.8 and 0.2 would otherwise give
        // 1.4 at amount 0.
        TSFbo output(16, 16, GL_RGBA32F);
        m_worker->bilateralSharpen(input, smoothed, output, c.amount);
        const cv::Mat out = read(output);
        double worst = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int i = 0; i < 3; ++i)
                    worst = std::max(worst, double(std::fabs(c.expected(p.at<cv::Vec4f>(y, x)[i], q.at<cv::Vec4f>(y, x)[i])
                                                             - out.at<cv::Vec4f>(y, x)[i])));
        EXPECT_LE(worst, 1e-4) << "amount " << c.amount;
    }
}

TEST_F(LumoraStages, VignetteUniformsFromTheParameters)
{
    struct Case
    {
        float midpoint, transition, roundness;
        float amin, amax, vpower;
    };
    // The ranges fit a centre of 2 x (1 - midpoint) and a half-width of 2 x transition + 0.05: the
    // first row gives 1 - 0.55 = 0.45 and 1 + 0.55 = 1.55. Transition 0 therefore still leaves a
    // range 0.1 wide. Roundness 1 gives a power of 2, and 0 gives 8.
    const Case cases[] = {
        {0.5f, 0.25f, 1.f, 0.45f, 1.55f, 2.f},
        {1.f, 0.f, 1.f, -0.05f, 0.05f, 2.f},
        {0.5f, 0.25f, 0.f, 0.45f, 1.55f, 8.f},
    };
    cv::Mat grey(8, 8, CV_32FC4, cv::Scalar(0.5, 0.5, 0.5, 1));
    TSFbo input(grey, GL_RGBA32F);
    for (const Case& c : cases) {
        setParams({{"vignette_midpoint", c.midpoint}, {"vignette_transition", c.transition},
                   {"vignette_roundness", c.roundness}, {"vignette_amount", 1.f},
                   {"vignette_center", QPointF(0.5, 0.5)}, {"vignette_color", QColor(0, 0, 0, 255)}});
        TSFbo output(8, 8, GL_RGBA32F);
        m_worker->vignetteAdjust(input, output);
        EXPECT_FLOAT_EQ(uniform("Vignette", "amin"), c.amin);
        EXPECT_FLOAT_EQ(uniform("Vignette", "amax"), c.amax);
        EXPECT_FLOAT_EQ(uniform("Vignette", "vpower"), c.vpower);
    }
    // Midpoint 0 copies the input exactly.
    setParams({{"vignette_midpoint", 0.f}, {"vignette_amount", 1.f}});
    TSFbo output(8, 8, GL_RGBA32F);
    m_worker->vignetteAdjust(input, output);
    // The largest difference over all channels, alpha included, must be exactly 0. That is
    // possible because both images are float, and amount is 1, so the midpoint alone makes this a
    // copy.
    EXPECT_EQ(cv::norm(read(output), grey, cv::NORM_INF), 0.0);
}

// A hue of 0.5 is shaped to 0.25, a quarter of the colour circle: red at 0 degrees moves to 90,
// which is (0.5, 1, 0), and -0.5 moves it to 270, which is (0.5, 0, 1).
TEST_F(LumoraStages, RedHueHalfTurnsRedAQuarter)
{
    cv::Mat red(4, 4, CV_32FC4, cv::Scalar(1, 0, 0, 1));
    TSFbo input(red, GL_RGBA32F);
    const struct
    {
        float hue;
        cv::Vec3f expected;
    } cases[] = {{0.5f, {0.5f, 1.f, 0.f}}, {-0.5f, {0.5f, 0.f, 1.f}}, {0.f, {1.f, 0.f, 0.f}}};
    for (const auto& c : cases) {
        // The stage reads its own parameter map, whose keys are dotted like the legacy ones, not
        // hsl_hue_red. The map outlives the iteration, so each case must overwrite the same key.
        m_worker->stageParams["hsl.hue.red"] = c.hue;
        TSFbo output(4, 4, GL_RGBA32F);
        m_worker->hslAdjust(input, output);
        const cv::Vec4f got = read(output).at<cv::Vec4f>(1, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.expected[i], 2e-3) << "hue " << c.hue << " channel " << i;
    }
}
