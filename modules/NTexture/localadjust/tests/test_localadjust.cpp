// The local-adjust filter: its remapping table and K, its level counts and
// pass-through cases, a step edge against the CPU local Laplacian reference,
// the pass factory, and the recursive Gaussians.
#include "GLLocalAdjustFilter.h"
#include "GLTestContext.h"
#include "GaussianIIR.h"
#include "GpuTestImages.h"
#include "LocalAdjustPassFactory.h"
#include "LocalLaplacianReference.h"
#include "Remap.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QVector3D>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>

namespace {

class LocalAdjustTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.isValid());
        filter = std::make_unique<GLLocalAdjustFilter>();
    }

    Remap& remap() { return *static_cast<Remap*>(filter->pass("Remap")); }

    cv::Mat run(const cv::Mat& y)
    {
        TSFbo in = gputest::upload(y, GL_R16F);
        TSFbo out(in.size(), GL_R16F);
        filter->proc(in, out);
        return gputest::download(out, 1);
    }

    zvtest::GLTestContext m_gl;
    std::unique_ptr<GLLocalAdjustFilter> filter;
};

// A vertical step edge, 0.3 left and 0.7 right, at one third of the width.
cv::Mat stepEdge(int w, int h)
{
    cv::Mat y(h, w, CV_32F, cv::Scalar(0.3f));
    y(cv::Rect(w / 3, 0, w - w / 3, h)).setTo(0.7f);
    return y;
}

} // namespace

TEST_F(LocalAdjustTest, RemapTableAndReferenceCount)
{
    struct Case
    {
        float amounts[4];
        int K;
        std::vector<std::pair<int, int>> entries; // index, value
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 33, {{0, 1024}, {973, 1024}, {1024, 1024}, {1075, 1024}, {2047, 1024}}},
        {{1, 0, 0, 0}, 63, {{1075, 1126}, {973, 922}, {1024, 1024}}},
        {{0.5f, 0, 0, 0}, 48, {{1024, 1024}}},
        {{-0.5f, 0, 0, 0}, 48, {{1024, 1024}}},
        {{3, 0, 0, 0}, 96, {{1024, 1024}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amounts[0]);
        float amounts[4] = {c.amounts[0], c.amounts[1], c.amounts[2], c.amounts[3]};
        remap().setup(amounts);
        EXPECT_EQ(remap().levelCount(), c.K);
        for (const auto& e : c.entries)
            EXPECT_EQ(remap().table()[size_t(e.first)], e.second) << "entry " << e.first;
        ASSERT_EQ(remap().tableWidth(), 2047);
        for (int j = 0; j < 2047; ++j)
            ASSERT_FLOAT_EQ(remap().floatTable()[size_t(j)], float(remap().table()[size_t(j)]) / 2047.f);

        // The texture holds the table as stored: no 8-bit steps.
        std::vector<float> texels(2047, -1.f);
        auto* gl = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        gl->glBindTexture(GL_TEXTURE_2D, remap().lookupTexture());
        gl->glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_FLOAT, texels.data());
        EXPECT_EQ(texels, remap().floatTable());
    }
    EXPECT_TRUE(remap().setLutTexture(0));
    EXPECT_FALSE(remap().setLutTexture(1));
    EXPECT_FALSE(remap().setLutTexture(-1));
}

TEST_F(LocalAdjustTest, LevelCounts)
{
    EXPECT_EQ(GLLocalAdjustFilter::levelsFor(1024, 768), 8);
    EXPECT_EQ(GLLocalAdjustFilter::levelsFor(1024, 1024), 9);
    EXPECT_EQ(GLLocalAdjustFilter::levelsFor(4, 4), 1);
    EXPECT_EQ(GLLocalAdjustFilter::levelsFor(3, 3), 0);
}

// All amounts 0: every remapped value is I + 1/2047, so the output is the
// input plus that bias (within half-float steps); 4 x 4 (one level)
// included, and 3 x 3 (no level) is copied.
TEST_F(LocalAdjustTest, ZeroAmountsAndTinyImages)
{
    filter->setup(0, 0, 0, 0);
    for (cv::Size size : {cv::Size(96, 64), cv::Size(4, 4)}) {
        SCOPED_TRACE(size.width);
        const cv::Mat y = gputest::download(gputest::upload(stepEdge(size.width, size.height), GL_R16F), 1);
        const cv::Mat out = run(y);
        const cv::Mat biased = y + 1.f / 2047.f;
        EXPECT_LE(gputest::maxAbsDiff(out, biased), 2.5e-3);
    }
    cv::Mat tiny(3, 3, CV_32F);
    std::iota(tiny.begin<float>(), tiny.end<float>(), 0.f);
    tiny /= 10.f;
    tiny = gputest::download(gputest::upload(tiny, GL_R16F), 1);
    EXPECT_EQ(gputest::maxAbsDiff(run(tiny), tiny), 0.0);
}

// Micro 1 on a step edge: the GPU result follows the CPU reference of the
// same algorithm, and the flat sides beside the edge stay flat (no halo).
TEST_F(LocalAdjustTest, StepEdgeMatchesReferenceWithoutHalo)
{
    filter->setup(1, 0, 0, 0);
    const cv::Mat y = stepEdge(96, 64);
    const cv::Mat gpu = run(y);
    const cv::Mat cpu = llfref::localLaplacian(y, remap().floatTable(), remap().levelCount());
    EXPECT_LT(gputest::meanAbsDiff(gpu, cpu), 1.5e-3);
    EXPECT_LT(gputest::maxAbsDiff(gpu, cpu), 8e-3);
    // Each side stays within 5 % of the step of its level up to the edge
    // itself, and the step keeps at least its height.
    const int edge = 96 / 3;
    double minMax[2][2];
    cv::minMaxLoc(gpu(cv::Rect(0, 0, edge, 64)), &minMax[0][0], &minMax[0][1]);
    cv::minMaxLoc(gpu(cv::Rect(edge, 0, 96 - edge, 64)), &minMax[1][0], &minMax[1][1]);
    EXPECT_LT(minMax[0][1] - minMax[0][0], 0.02);
    EXPECT_LT(minMax[1][1] - minMax[1][0], 0.02);
    EXPECT_GE(minMax[1][0] - minMax[0][1], 0.4);
}

TEST_F(LocalAdjustTest, FactoryNamesAndPasses)
{
    LocalAdjustPassFactory factory;
    for (const char* name : {"GaussianBlur", "Blender", "RGB2Lab", "Lab2RGB", "MergeChannels", "Remap",
                             "LaplacianInterp", "SelectFirstChannel"}) {
        std::unique_ptr<GLFilterPass> pass(factory.create(name));
        EXPECT_TRUE(pass && pass->program.isLinked()) << name;
        EXPECT_NE(filter->pass(name), nullptr) << name;
    }
    EXPECT_EQ(factory.create("gaussianblur"), nullptr);
    EXPECT_EQ(factory.create("Unknown"), nullptr);
}

// A shader that does not compile makes no pass and throws nothing.
TEST_F(LocalAdjustTest, BrokenShaderIsLoggedNotThrown)
{
    GLFilterPass pass;
    ASSERT_TRUE(pass.initialize());
    EXPECT_FALSE(pass.loadShader(":/NTexture/gl/shaders/remap.vert", ":/NTexture/no/such.frag"));
}

TEST_F(LocalAdjustTest, LabConversionsOfWhiteAndBlack)
{
    cv::Mat rgb(1, 2, CV_32FC4, cv::Scalar(1, 1, 1, 1));
    rgb.at<cv::Vec4f>(0, 1) = cv::Vec4f(0, 0, 0, 1);
    TSFbo in = gputest::upload(rgb, GL_RGBA32F);
    TSFbo lab(in.size(), GL_RGBA32F);
    TSFbo back(in.size(), GL_RGBA32F);
    filter->convertRGBtoLAB(in, lab);
    filter->convertLABtoRGB(lab, back);
    const cv::Mat l = gputest::download(lab, 4);
    EXPECT_NEAR(l.at<cv::Vec4f>(0, 0)[0], 1.f, 1e-3);
    EXPECT_NEAR(l.at<cv::Vec4f>(0, 0)[1], 0.5f, 1e-3);
    EXPECT_NEAR(l.at<cv::Vec4f>(0, 1)[0], 0.f, 1e-3);
    EXPECT_LT(gputest::maxAbsDiff(gputest::download(back, 4), rgb), 2e-3);
}

TEST(GaussianIIR, EdgeCases)
{
    // numsteps 0 leaves the data; a bad sigma too.
    std::vector<float> data = {1, 2, 3};
    gaussianiir1d(data.data(), 3, 2.f, 0);
    gaussianiir1d(data.data(), 3, 0.f, 2);
    EXPECT_EQ(data, (std::vector<float>{1, 2, 3}));

    // Length 1: x becomes b^(2N) p x.
    float one = 2.f;
    const double lambda = 4.0 / 4.0, nu = (1 + 2 * lambda - std::sqrt(1 + 4 * lambda)) / (2 * lambda);
    gaussianiir1d(&one, 1, 2.f, 2);
    EXPECT_NEAR(one, 2.0 * std::pow(1.0 / (1.0 - nu), 4) * std::pow(nu / lambda, 2), 1e-4);

    // A constant 16-bit table can come back one lower (truncation).
    std::vector<std::uint16_t> table(2048, 1024);
    gaussianiir1d(table.data(), 2048, 767.25f / 32.f, 3);
    EXPECT_EQ(table[1024], 1023);
    std::fill(table.begin(), table.end(), 1024);
    gaussianiir1d(table.data(), 2048, 767.25f / 64.f, 3);
    EXPECT_EQ(table[1024], 1024);

    // Overshoots saturate instead of wrapping to their low bits.
    std::vector<std::uint16_t> bright(64, 65535);
    gaussianiir1d(bright.data(), 64, 3.f, 3);
    for (std::uint16_t v : bright)
        EXPECT_GE(v, 65000);
    std::vector<std::uint8_t> peak(64, 255);
    gaussianiir1d(peak.data(), 64, 3.f, 3);
    for (std::uint8_t v : peak)
        EXPECT_GE(v, 250);

    // A length below 1 writes nothing.
    std::uint16_t untouched = 7;
    gaussianiir1d(&untouched, 0, 2.f, 3);
    EXPECT_EQ(untouched, 7);
}

// An impulse keeps its sum and spreads with the asked standard deviation.
TEST(GaussianIIR, ImpulseSpreadsWithSigma)
{
    std::vector<float> line(401, 0.f);
    line[200] = 1.f;
    gaussianiir1d(line.data(), 401, 6.f, 4);
    double sum = 0.0, var = 0.0;
    for (int i = 0; i < 401; ++i) {
        sum += line[size_t(i)];
        var += line[size_t(i)] * double(i - 200) * double(i - 200);
    }
    EXPECT_NEAR(sum, 1.0, 1e-3);
    EXPECT_NEAR(std::sqrt(var / sum), 6.0, 0.3);

    // The 2-D form on a view into a larger matrix, against OpenCV's blur.
    cv::Mat big(101, 101, CV_32F, cv::Scalar(0));
    cv::Mat view = big(cv::Rect(10, 10, 81, 81));
    view.at<float>(40, 40) = 1.f;
    gaussianiir2d(view, 4.f, 4);
    cv::Mat reference(81, 81, CV_32F, cv::Scalar(0));
    reference.at<float>(40, 40) = 1.f;
    cv::GaussianBlur(reference, reference, cv::Size(0, 0), 4.0);
    EXPECT_LT(cv::norm(view, reference, cv::NORM_INF), 4e-3);
    EXPECT_EQ(big.at<float>(5, 5), 0.f);

    // The 3-D form is separable: the product of three 1-D results.
    const int w = 13, h = 11, d = 9;
    std::vector<float> volume(size_t(w * h * d), 0.f);
    volume[size_t(6 + w * (5 + h * 4))] = 1.f;
    gaussianiir3d(volume.data(), w, h, d, 2.f, 3);
    const auto line1d = [](int n, int at) {
        std::vector<float> l(size_t(n), 0.f);
        l[size_t(at)] = 1.f;
        gaussianiir1d(l.data(), n, 2.f, 3);
        return l;
    };
    const std::vector<float> lx = line1d(w, 6), ly = line1d(h, 5), lz = line1d(d, 4);
    for (int z = 0; z < d; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_NEAR(volume[size_t(x + w * (y + h * z))], lx[size_t(x)] * ly[size_t(y)] * lz[size_t(z)], 1e-5)
                    << x << " " << y << " " << z;
}

// Bad input to the 2-D form leaves the matrix.
TEST(GaussianIIR, TwoDimensionalRefusesBadInput)
{
    cv::Mat bytes(4, 4, CV_8U, cv::Scalar(9));
    gaussianiir2d(bytes, 2.f, 2);
    EXPECT_EQ(cv::countNonZero(bytes != 9), 0);
    cv::Mat color(4, 4, CV_32FC3, cv::Scalar(1, 2, 3));
    gaussianiir2d(color, 2.f, 2);
    EXPECT_EQ(color.at<cv::Vec3f>(2, 2), cv::Vec3f(1, 2, 3));
    cv::Mat grey(4, 4, CV_32F, cv::Scalar(5));
    gaussianiir2d(grey, 0.f, 2);
    gaussianiir2d(grey, 2.f, -1);
    EXPECT_EQ(cv::countNonZero(grey != 5), 0);
}

// setResource binds by type and always points the sampler at the unit; the
// quad's buffer is made once.
TEST_F(LocalAdjustTest, PassBaseBindsTexturesAndMakesOneQuad)
{
    auto* gl = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    GLFilterPass* blender = filter->pass("Blender");
    TSFbo image(QSize(4, 4), GL_RGBA16F);
    blender->setResource("src1", "2D", int(image.texture()), 1, GL_LINEAR, GL_CLAMP_TO_BORDER);
    GLint bound = 0, wrapS = 0, wrapT = 0, unit = 0;
    GLfloat border[4] = {1, 1, 1, 1};
    gl->glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl->glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    gl->glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    gl->glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    EXPECT_EQ(unit, GL_TEXTURE1);
    EXPECT_EQ(GLuint(bound), image.texture());
    EXPECT_EQ(wrapS, GL_CLAMP_TO_BORDER);
    EXPECT_EQ(wrapT, GL_CLAMP_TO_BORDER);
    EXPECT_EQ(std::vector<GLfloat>(border, border + 4), std::vector<GLfloat>(4, 0.f));
    GLint sampler = -1;
    gl->glGetUniformiv(blender->program.programId(), blender->program.uniformLocation("src1"), &sampler);
    EXPECT_EQ(sampler, 1);

    // An unknown type binds nothing but still sets the sampler.
    blender->setResource("src2", "CUBE", int(image.texture()), 2, GL_LINEAR, GL_REPEAT);
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    gl->glGetUniformiv(blender->program.programId(), blender->program.uniformLocation("src2"), &sampler);
    EXPECT_EQ(sampler, 2);

    GLint buffers = 0;
    blender->setVBO(QSize(4, 4));
    gl->glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffers);
    EXPECT_EQ(buffers, 0) << "the buffer is unbound again";
    EXPECT_TRUE(blender->setVBO(QSize(8, 8)));
}

// The one-shader passes on single pixels: their output colour by the table.
TEST_F(LocalAdjustTest, PassesDrawTheirFormulas)
{
    const auto pixel = [](float r, float g, float b, float a) {
        return gputest::upload(cv::Mat(1, 1, CV_32FC4, cv::Scalar(r, g, b, a)), GL_RGBA32F);
    };
    const auto draw = [&](const char* name, std::initializer_list<std::pair<const char*, TSFbo>> inputs,
                          const std::function<void(QOpenGLShaderProgram&)>& uniforms) {
        GLFilterPass* pass = filter->pass(name);
        TSFbo target(QSize(1, 1), GL_RGBA32F);
        target.bind();
        pass->setVBO(target.size());
        int unit = 0;
        for (const auto& input : inputs)
            pass->setResource(input.first, "2D", int(input.second.texture()), unit++, GL_NEAREST, GL_CLAMP_TO_EDGE);
        pass->program.bind();
        uniforms(pass->program);
        pass->program.release();
        pass->render(target.size());
        target.release();
        return gputest::download(target, 4).at<cv::Vec4f>(0, 0);
    };
    const TSFbo a = pixel(0.2f, 0.4f, 0.6f, 0.8f), b = pixel(0.1f, 0.3f, 0.5f, 0.7f);
    const auto near = [](cv::Vec4f x, cv::Vec4f y) { return cv::norm(x - y) < 1e-5; };

    EXPECT_TRUE(near(draw("Blender", {{"src1", a}, {"src2", a}}, [](auto& p) { p.setUniformValue("weight", -1.f); }),
                     cv::Vec4f(0, 0, 0, 0)));
    EXPECT_TRUE(near(draw("Blender", {{"src1", a}, {"src2", b}}, [](auto& p) { p.setUniformValue("weight", 0.5f); }),
                     cv::Vec4f(0.2f, 0.5f, 0.8f, 1.1f)));
    EXPECT_TRUE(near(draw("MergeChannels", {{"src1", a}, {"src2", b}}, [](auto&) {}), cv::Vec4f(0.2f, 0.3f, 0.5f, 1)));
    EXPECT_TRUE(near(draw("SelectFirstChannel", {{"src1", b}}, [](auto&) {}), cv::Vec4f(0.1f, 0.1f, 0.1f, 1)));

    // Interpolation: sel (1, 1, 1) keeps the coefficient; index 1 of
    // K = 33 (intensity 0.05, t = 0.65) takes mix(a.x, a.y, 0.65); index 0 keeps it.
    const auto interp = [&](float intensity, QVector3D sel) {
        return draw("LaplacianInterp",
                    {{"mimLTexture", pixel(0.9f, 0, 0, 1)}, {"imTexture", pixel(intensity, 0, 0, 1)},
                     {"pyramidTexture1", a}},
                    [&](auto& p) {
                        p.setUniformValue("m_K", 33);
                        p.setUniformValue("k1", 0);
                        p.setUniformValue("sel", sel);
                    })[0];
    };
    EXPECT_NEAR(interp(0.05f, QVector3D(1, 1, 1)), 0.9f, 1e-5);
    EXPECT_NEAR(interp(0.05f, QVector3D(0, 0, 0)), 0.2f + 0.65f * (0.4f - 0.2f), 1e-4);
    EXPECT_NEAR(interp(0.02f, QVector3D(0, 0, 0)), 0.9f, 1e-5);

    // Remap with K = 33, group 10: channel 3 stands for the level 34/33 > 1 and is 0.
    float zero[4] = {0, 0, 0, 0};
    remap().setup(zero);
    GLFilterPass* pass = filter->pass("Remap");
    TSFbo target(QSize(1, 1), GL_RGBA32F);
    const TSFbo grey = pixel(0.5f, 0, 0, 1);
    target.bind();
    pass->setVBO(target.size());
    remap().setLutTexture();
    pass->setResource("inputImage", "2D", int(grey.texture()), 1, GL_NEAREST, GL_CLAMP_TO_EDGE);
    pass->program.bind();
    pass->program.setUniformValue("k1", 10.f);
    pass->program.setUniformValue("m_K", 33.f);
    pass->program.release();
    pass->render(target.size());
    target.release();
    const cv::Vec4f r = gputest::download(target, 4).at<cv::Vec4f>(0, 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(r[c], 0.5f + 1.f / 2047.f, 1e-6) << c;
    EXPECT_EQ(r[3], 0.f);
}
