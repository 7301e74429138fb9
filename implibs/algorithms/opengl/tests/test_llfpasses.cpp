// The passes of the local Laplacian filter one by one, against their
// formulas on the CPU.
#include "CpuReference.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "RenderPass.h"
#include "local_laplacian_filter/passes/LocalLaplacianPass.h"
#include "local_laplacian_filter/passes/LocalLaplacianPassFactory.h"

#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>

using namespace zanther::image_processing::algorithms::opengl;

namespace {

// Creates passes by key from the factory, renders them on tiny images and compares the texels with
// values worked out on the CPU. A test sets its uniforms between bind() and release(), then calls
// run(), which builds the quad, binds the inputs and draws. Tests that need another texture filter
// or control over the quad do those steps by hand. Passes are locals of the tests, so they are
// gone before the fixture's factory and context.
class LocalLaplacianPassTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_gl.isValid()); }

    // The caller owns the pass; an unknown key gives a null pointer.
    std::unique_ptr<RenderPass> make(const char* key) { return std::unique_ptr<RenderPass>(factory.create(key)); }

    // Binds the inputs (nearest, so texels are read as stored), runs the pass
    // at the target's size and reads the result.
    cv::Mat run(RenderPass& pass, const std::vector<std::pair<const char*, const TSFbo*>>& inputs, TSFbo& target)
    {
        pass.setVBO(target.size());
        int unit = 0;
        // Texture units follow the order of the list, the first sampler getting unit 0.
        for (const auto& [sampler, image] : inputs)
            pass.setResource(sampler, "2D", int(image->texture()), unit++, GL_NEAREST, GL_MIRRORED_REPEAT);
        pass.render(target.size(), target);
        return gputest::download(target, 4);
    }

    zvtest::GLTestContext m_gl;
    LocalLaplacianPassFactory factory;
};

TEST_F(LocalLaplacianPassTest, FactoryKeys)
{
    for (const char* key : {"RGB2Y", "YNormalization", "GaussianBlur", "Remap", "Blender", "LaplacianInterp"}) {
        // ASSERT on the pointer, since the next check dereferences it.
        auto pass = make(key);
        ASSERT_TRUE(pass) << key;
        EXPECT_TRUE(pass->program.isLinked()) << key;
    }
    // Near misses: wrong case or a trailing space must not match, so keys are compared exactly.
    for (const char* key : {"remap", "Gauss1d5", "", "Blender "}) {
        // A new capture for each key, so the count of 1 belongs to that key alone.
        gputest::LogCapture log;
        EXPECT_FALSE(make(key)) << key;
        EXPECT_EQ(log.count("no such pass"), 1) << key;
    }
}

TEST_F(LocalLaplacianPassTest, QuadIsRebuiltOnlyForANewSize)
{
    auto pass = make("Blender");
    // The cast is unchecked and relies on the factory building "Blender" as a LocalLaplacianPass;
    // it gives access to vbo and gl.
    auto* quad = static_cast<LocalLaplacianPass*>(pass.get());
    const cv::Mat one(8, 8, CV_32FC4, cv::Scalar::all(0.25));
    TSFbo a = gputest::upload(one), target(8, 8, GL_RGBA32F);
    pass->setVBO(QSize(8, 8));
    // Empty the quad's buffer: a pass that kept it draws nothing.
    const GLuint buffer = quad->vbo[0];
    // Four 2D corners, all at the origin: the triangles have no area and cover no pixel.
    static const float degenerate[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    quad->gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
    quad->gl->glBufferData(GL_ARRAY_BUFFER, sizeof(degenerate), degenerate, GL_STATIC_DRAW);
    quad->gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    pass->setVBO(QSize(8, 8));
    // The same buffer name does not show that its contents were kept; the pixel read after
    // rendering does.
    EXPECT_EQ(quad->vbo[0], buffer);
    pass->setResource("src1", "2D", int(a.texture()), 1, GL_NEAREST, GL_CLAMP_TO_EDGE);
    pass->setResource("src2", "2D", int(a.texture()), 0, GL_NEAREST, GL_CLAMP_TO_EDGE);
    pass->bind();
    pass->program.setUniformValue("weight", 1.f);
    pass->release();
    pass->render(target.size(), target);
    // A drawn pixel would be 1 * 0.25 + 0.25 = 0.5, so 0 means the emptied quad was still in use.
    EXPECT_EQ(gputest::download(target, 1).at<float>(4, 4), 0.f);
    // A new size builds a fresh quad that covers the target again.
    pass->setVBO(QSize(16, 16));
    // The target is still 8 x 8; 16 x 16 only has to differ from the size set before. The weight
    // of 1 persists in the program, so it is not set again.
    pass->render(target.size(), target);
    EXPECT_EQ(gputest::download(target, 1).at<float>(4, 4), 0.5f);
}

TEST_F(LocalLaplacianPassTest, Blender)
{
    auto pass = make("Blender");
    cv::Mat x(6, 9, CV_32FC4), y(6, 9, CV_32FC4);
    // Fixed seeds, different for x and y, keep the images repeatable and distinct.
    cv::RNG(1).fill(x, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::RNG(2).fill(y, cv::RNG::UNIFORM, 0.0, 1.0);
    TSFbo a = gputest::upload(x), b = gputest::upload(y), target(9, 6, GL_RGBA32F);
    struct Case
    {
        const TSFbo* src2;
        float weight;
        cv::Mat expected;
    };
    // The pass computes weight * src1 + src2, with src1 always x. In the first case both inputs
    // are x, so weight -1 cancels to 0. y - x can be negative, which the float target stores
    // unchanged.
    const Case cases[] = {{&a, -1.f, cv::Mat(x.size(), CV_32FC4, cv::Scalar::all(0))}, {&b, 1.f, x + y},
                          {&b, -1.f, y - x}, {&b, 0.5f, 0.5 * x + y}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        pass->bind();
        pass->program.setUniformValue("weight", c.weight);
        pass->release();
        EXPECT_LT(gputest::maxAbsDiff(run(*pass, {{"src1", &a}, {"src2", c.src2}}, target), c.expected), 1e-6);
    }
}

TEST_F(LocalLaplacianPassTest, GaussianBlurIsTheBinomialKernel)
{
    auto pass = make("GaussianBlur");
    cv::Mat impulse(5, 15, CV_32FC4, cv::Scalar::all(0));
    // The impulse sits in the middle, so its response covers columns 5 to 9 and the mirrored
    // borders add nothing.
    impulse.at<cv::Vec4f>(2, 7) = cv::Vec4f(1, 1, 1, 1);
    TSFbo in = gputest::upload(impulse), target(15, 5, GL_RGBA32F);
    pass->setVBO(target.size());
    // Bound by hand because run() would set nearest filtering and this pass is tested with linear.
    pass->setResource("inputImageTexture", "2D", int(in.texture()), 0, GL_LINEAR, GL_MIRRORED_REPEAT);
    pass->bind();
    // One texel along x and none along y, so the blur is horizontal only.
    pass->program.setUniformValue("offset", QVector2D(1.f / 15.f, 0.f));
    pass->release();
    pass->render(target.size(), target);
    const cv::Mat out = cpuref::channel(gputest::download(target, 4), 2);
    const float kernel[5] = {1.f / 16, 4.f / 16, 6.f / 16, 4.f / 16, 1.f / 16};
    for (int x = 0; x < 15; ++x) {
        // Column 5 maps to kernel[0] and column 9 to kernel[4]; the distance test keeps the index
        // inside the array.
        const float want = std::abs(x - 7) <= 2 ? kernel[x - 5] : 0.f;
        EXPECT_NEAR(out.at<float>(2, x), want, 1e-6) << x;
        // The row next to the impulse must stay exactly 0, or the blur has leaked vertically.
        EXPECT_EQ(out.at<float>(1, x), 0.f);
    }
}

// n = int(clamp(g K, 0, K - 2)) selects the group slot; a pixel outside the
// group's three slots, or with sel = 1 in its slot, keeps l.
TEST_F(LocalLaplacianPassTest, LaplacianInterpSelectsTheBracketingPair)
{
    auto pass = make("LaplacianInterp");
    const int K = 33;
    // Equal to none of the interpolated values expected below, so a kept pixel can be told apart.
    const float l = 0.123f;
    // Steps of 0.2 make the result 0.2 * (slot + 1 + t): slot 1 at t = 0.5 gives 0.5.
    const cv::Vec4f a(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case
    {
        float g;
        // Group k1 covers n = 3 * k1 + 1 to 3 * k1 + 3, one n for each slot.
        int k1;
        // One weight per slot: 0 takes the interpolated value, 1 keeps l, and 0.5 averages them,
        // as in 0.5 * (0.5 + 0.123) = 0.3115.
        QVector3D sel;
        float expected;
    };
    // With g = 1, g K - n is 33 - 31 = 2, so t has to be limited to 1; otherwise the result would
    // be 0.6 instead of 0.4.
    const Case cases[] = {
        {1.25f / K, 0, {0, 0, 0}, 0.25f},   // n = 1: a.x .. a.y at t 0.25 -> 0.25
        {2.5f / K, 0, {0, 0, 0}, 0.5f},     // n = 2: a.y .. a.z at 0.5
        {3.75f / K, 0, {0, 0, 0}, 0.75f},   // n = 3: a.z .. a.w at 0.75
        {4.5f / K, 0, {0, 0, 0}, l},        // n = 4 belongs to group 1
        {4.5f / K, 1, {0, 0, 0}, 0.3f},     // n = 4 = 3 * 1 + 1
        {0.5f / K, 0, {0, 0, 0}, l},        // n = 0: no group
        {2.5f / K, 0, {1, 1, 1}, l},        // sel keeps l
        {2.5f / K, 0, {0, 0.5f, 0}, 0.5f * (0.5f + l)},
        {1.0f, 10, {0, 0, 0}, 0.4f},        // g K = 33 clamps to n = 31 (slot 0 of group 10), t = 1
        {1.0f, 10, {1, 0, 0}, l},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "g " << c.g << " k1 " << c.k1);
        // Full 32-bit floats, because half-float rounding of g would be multiplied by K and shift
        // t beyond the 1e-5 tolerance.
        TSFbo g = gputest::upload(cv::Mat(1, 1, CV_32F, cv::Scalar(c.g)), GL_R32F);
        TSFbo cur = gputest::upload(cv::Mat(1, 1, CV_32F, cv::Scalar(l)), GL_R32F);
        TSFbo coeff = gputest::upload(cv::Mat(1, 1, CV_32FC4, cv::Scalar(a[0], a[1], a[2], a[3])), GL_RGBA32F);
        TSFbo target(1, 1, GL_RGBA32F);
        pass->bind();
        pass->program.setUniformValue("m_K", K);
        pass->program.setUniformValue("k1", c.k1);
        pass->program.setUniformValue("sel", c.sel);
        pass->release();
        const cv::Vec4f out =
            run(*pass, {{"mimLTexture", &cur}, {"imTexture", &g}, {"pyramidTexture1", &coeff}}, target).at<cv::Vec4f>(0, 0);
        EXPECT_NEAR(out[0], c.expected, 1e-5);
        // The single result is written to red and green alike, with alpha fixed at 1.
        EXPECT_EQ(out[0], out[1]);
        EXPECT_EQ(out[3], 1.f);
    }
}

} // namespace
