// The core's GL helpers against CPU references: the one-pass filter with zero
// to four inputs and under a caller's blend state, the look-up table filter,
// the channel-separated guided filter beside OpenCV's, and the temperature,
// tint and saturation adjustment.
#include "GLBasicImageAdjustment.h"
#include "GLGuidedChSeparated.h"
#include "GLImFilter.h"
#include "GpuTestSupport.h"
#include "LookUpTableFilter.h"

#include <QFile>
#include <QTemporaryDir>
#include <opencv2/ximgproc.hpp>

namespace {

using gputest::maxDiff;
using gputest::pattern;

// Small float images go through each GL helper, are read back as matrices and compared with the
// same result worked out on the CPU by OpenCV calls or plain loops. The fixture adds a way to put
// shader text on disk, because the filters under test are built from a shader path. Besides the
// pixels, the tests check what callers rely on: a result apart from the source, a scale that
// carries over, and an empty image as the answer to unusable input.
class GLHelpersTest : public gputest::GpuTest
{
protected:
    // A fragment shader written into the test's folder.
    QString shader(const char* name, const char* body)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope on return, so the text is complete on disk
        // before a filter opens the path.
        file.write(body);
        return path;
    }

    // Removed with the fixture after each test, so a shader path must not be kept beyond the test
    // that wrote it.
    QTemporaryDir m_dir;
};

// The inputs uniform decides how many of the numbered textures are added; extra is added every
// time. Gain scales all four channels, but the matrix mixes only red, green and blue, so alpha
// shows the plain scaled sum.
const char* kSumShader = R"(#version 330
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform sampler2D inputTexture2;
uniform sampler2D inputTexture3;
uniform sampler2D extra;
uniform int inputs;
uniform float gain;
uniform vec2 shift;
uniform vec4 tint;
uniform mat3 swizzle;
out vec4 vColor;
void main()
{
    vec4 sum = tint + vec4(shift, 0.0, 0.0) + texture(extra, vUV);
    if (inputs > 0) sum += texture(inputTexture0, vUV);
    if (inputs > 1) sum += texture(inputTexture1, vUV);
    if (inputs > 2) sum += texture(inputTexture2, vUV);
    if (inputs > 3) sum += texture(inputTexture3, vUV);
    vColor = vec4(swizzle * (gain * sum.rgb), gain * sum.a);
}
)";

} // namespace

TEST_F(GLHelpersTest, ImFilterDrawsItsInputsAndUniforms)
{
    const cv::Mat a = pattern(24, 16) * 0.25, extra = pattern(24, 16).mul(cv::Scalar::all(0.1));
    GLImFilter filter(shader("sum.frag", kSumShader));
    ASSERT_TRUE(filter.isValid());
    filter.setUniformValue("gain", 0.5f);
    filter.setUniformValue("shift", QPointF(0.1, 0.2));
    filter.setUniformValue("tint", QVector4D(0.05f, 0, 0, 0.3f));
    // The matrix equals its own transpose, so the check holds whether it is uploaded by rows or by
    // columns.
    const float swap[9] = {0, 1, 0, 1, 0, 0, 0, 0, 1}; // red and green exchanged
    filter.setUniformValue("swizzle", QMatrix3x3(swap));
    filter.setTexture("extra", TSFbo(extra, GL_RGBA32F), "2D", GL_NEAREST, GL_CLAMP_TO_EDGE);

    auto expected = [&](int inputs) {
        // The constant part of the shader's sum: red is tint 0.05 plus shift 0.1, green is shift
        // 0.2, alpha is tint 0.3. With no inputs and leaving out the extra texture, the gain of
        // 0.5 makes it (0.075, 0.1, 0, 0.15), and the swap then gives (0.1, 0.075, 0, 0.15).
        cv::Mat sum(a.size(), CV_32FC4, cv::Scalar(0.15, 0.2, 0, 0.3));
        sum += extra + a * double(inputs);
        sum *= 0.5;
        cv::Mat c[4];
        cv::split(sum, c);
        // Comes after the gain, as in the shader, and leaves channel 3 where it is.
        std::swap(c[0], c[1]);
        cv::merge(c, 4, sum);
        return sum;
    };
    const TSFbo in(a, GL_RGBA32F);
    for (int inputs = 0; inputs <= 4; ++inputs) {
        filter.setUniformValue("inputs", inputs);
        const TSFbo empty;
        // Without an input there is no image to take a size from, so render() is given size,
        // format and scale. The other rounds call filter() with the same image repeated and empty
        // ones in the unused places, which is why the expected sum is simply a times the count.
        const TSFbo result = inputs == 0 ? filter.render({24, 16}, GL_RGBA32F, 0.5f)
                                         : filter.filter(in, inputs > 1 ? in : empty, inputs > 2 ? in : empty,
                                                         inputs > 3 ? in : empty);
        ASSERT_EQ(result.size(), QSize(24, 16)) << inputs;
        EXPECT_NE(result, in);
        EXPECT_LT(maxDiff(result.dataToMat(CV_32FC4), expected(inputs)), 1e-5) << inputs << " inputs";
        if (inputs == 0)
            EXPECT_FLOAT_EQ(result.scale(), 0.5f);
    }
    // A missing first input gives an empty result, unlike the empty later inputs above.
    EXPECT_TRUE(filter.filter(TSFbo()).isEmpty());
}

TEST_F(GLHelpersTest, ImFilterProcDrawsUnderTheCallersBlendState)
{
    const char* copyTwo = R"(#version 330
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
out vec4 vColor;
void main() { vColor = 0.5 * (texture(inputTexture0, vUV) + texture(inputTexture1, vUV)); }
)";
    const cv::Mat base = pattern(16, 16), a = pattern(16, 16) * 0.5, b = pattern(16, 16) * 0.25;
    GLImFilter filter(shader("two.frag", copyTwo));
    TSFbo dst(base, GL_RGBA32F);
    // Kept from before the draw, so the comparison below fails if proc puts another image into dst
    // instead of drawing into the one it was given.
    const TSFbo sameHandle = dst;
    // With both factors one, the shader's output is added to what the target holds: base + 0.5 *
    // (a + b). If proc switched blending off or cleared the target, base would be missing from the
    // result.
    GLProg::enableGlBlending(GL_FUNC_ADD, GL_ONE, GL_ONE);
    filter.proc(TSFbo(a, GL_RGBA32F), TSFbo(b, GL_RGBA32F), dst);
    GLProg::disableGlBlending();
    EXPECT_EQ(dst, sameHandle) << "proc draws over the caller's image";
    EXPECT_LT(maxDiff(dst.dataToMat(CV_32FC4), base + 0.5 * (a + b)), 1e-5) << "added by the caller's blending";
    EXPECT_TRUE(f()->glIsEnabled(GL_BLEND) == GL_FALSE);

    // One source, drawn over an existing image.
    GLImFilter copy(":/imagecore/glshaders/copy.frag");
    TSFbo target(cv::Mat(16, 16, CV_32FC4, cv::Scalar::all(0)), GL_RGBA32F);
    copy.proc(TSFbo(a, GL_RGBA32F), target);
    EXPECT_LT(maxDiff(target.dataToMat(CV_32FC4), a), 1e-6);
}

TEST_F(GLHelpersTest, LookUpTableFollowsTheTableLinearly)
{
    // A curve from 0.1 to 0.9, so a lookup that skips interpolation or ignores the table does not
    // pass as correct.
    cv::Mat lut(1, 64, CV_32F);
    for (int i = 0; i < 64; ++i)
        lut.at<float>(0, i) = std::pow(i / 63.f, 2.f) * 0.8f + 0.1f;
    const cv::Mat in = pattern(40, 30);
    cv::Mat expected = in.clone();
    // Only the first three channels go through the table; alpha is expected to come out as it went
    // in.
    for (int y = 0; y < in.rows; ++y)
        for (int x = 0; x < in.cols; ++x)
            for (int c = 0; c < 3; ++c) {
                // Inputs are clamped and spread over the 63 steps between the 64 entries. For
                // example, 0.5 lands at 31.5, halfway between entry 31 (about 0.2937) and entry 32
                // (about 0.3064), which gives about 0.3001.
                const float p = std::clamp(in.at<cv::Vec4f>(y, x)[c], 0.f, 1.f) * 63.f;
                // An input of 1 gives p = 63; capping i at 62 keeps i + 1 inside the table, and
                // the fraction of 1 then yields entry 63 exactly.
                const int i = std::min(int(p), 62);
                expected.at<cv::Vec4f>(y, x)[c] = lut.at<float>(0, i) + (p - i) * (lut.at<float>(0, i + 1) - lut.at<float>(0, i));
            }
    LookUpTableFilter filter;
    TSFbo source(in, GL_RGBA32F);
    // A scale other than 1 shows that the output takes it over from the source.
    source.setScale(0.5f);
    const TSFbo out = filter.lookUpTableFilte_1D(source, lut);
    ASSERT_EQ(out.size(), QSize(40, 30));
    EXPECT_EQ(out.internalFormat(), GLenum(GL_RGBA32F));
    EXPECT_FLOAT_EQ(out.scale(), 0.5f);
    // GPU linear filtering weighs neighbours with 8-bit fractions: 1/256 of an entry step.
    EXPECT_LT(maxDiff(out.dataToMat(CV_32FC4), expected), 2e-4);

    // test() has to fill an empty target with an image of its own that repeats the source, within
    // the same interpolation tolerance.
    TSFbo identity;
    filter.test(source, identity);
    ASSERT_FALSE(identity.isEmpty());
    EXPECT_NE(identity, source);
    EXPECT_LT(maxDiff(identity.dataToMat(CV_32FC4), in), 2e-4);

    // A table of 32 entries instead of 64 is refused with an empty result, and so is an empty
    // source.
    EXPECT_TRUE(filter.lookUpTableFilte_1D(source, cv::Mat(1, 32, CV_32F, cv::Scalar(0))).isEmpty());
    EXPECT_TRUE(filter.lookUpTableFilte_1D(TSFbo(), lut).isEmpty());
}

TEST_F(GLHelpersTest, GuidedFilterMatchesOpenCvChannelByChannel)
{
    const cv::Mat photo = gputest::photo("coffee.png", 4)(cv::Rect(100, 60, 160, 120)).clone();
    // A guide unrelated to the photo, blurred so that it has soft edges; the zero kernel size
    // makes OpenCV derive it from the sigma of 2.
    cv::Mat guide = pattern(160, 120);
    cv::GaussianBlur(guide, guide, cv::Size(0, 0), 2.0);

    struct Case
    {
        const char* name;
        bool selfGuided;
        int radius;
        float regularisation;
    };
    // Radius 0 is a one-pixel window with no variance, so the filter must return the photo itself.
    // Radius 130 makes a window 261 pixels wide, larger than the 160 by 120 image on both axes, so
    // every window is cut by the borders.
    const Case cases[] = {
        {"self, radius 0", true, 0, 0.1f},   {"self, radius 4", true, 4, 0.1f},
        {"self, radius 21", true, 21, 0.05f}, {"guided, radius 6", false, 6, 0.2f},
        {"self, radius beyond the image", true, 130, 0.1f},
    };
    for (const Case& c : cases) {
        const cv::Mat& I = c.selfGuided ? photo : guide;
        cv::Mat I4[4], p4[4];
        cv::split(I, I4);
        cv::split(photo, p4);
        cv::Mat q4[4];
        // OpenCV's last argument is added to the variance, while the GL filter takes its square
        // root: a regularisation of 0.1 is passed here as 0.01.
        for (int ch = 0; ch < 3; ++ch)
            cv::ximgproc::guidedFilter(I4[ch], p4[ch], q4[ch], c.radius, double(c.regularisation) * c.regularisation);
        // Alpha is not filtered; it comes from the filtered image, not from the guide.
        q4[3] = p4[3];
        cv::Mat expected;
        cv::merge(q4, 4, expected);

        GLGuidedChSeparated filter;
        // An empty second image means the first one guides itself.
        filter.setup(TSFbo(I, GL_RGBA32F), c.selfGuided ? TSFbo() : TSFbo(photo, GL_RGBA32F));
        const TSFbo out = filter.proc(c.radius, c.regularisation);
        ASSERT_EQ(out.size(), QSize(160, 120)) << c.name;
        // Both sum in float and round apart: within 1e-4 (about 2e-5 seen).
        EXPECT_LT(maxDiff(out.dataToMat(CV_32FC4), expected), 1e-4) << c.name;
    }
    // proc() before any setup() returns an empty image, and so does a setup() whose two images
    // differ in size.
    GLGuidedChSeparated unset;
    EXPECT_TRUE(unset.proc(3, 0.1f).isEmpty());
    unset.setup(TSFbo(guide, GL_RGBA32F), TSFbo(cv::Mat(8, 8, CV_32FC4, cv::Scalar::all(0)), GL_RGBA32F));
    EXPECT_TRUE(unset.proc(3, 0.1f).isEmpty()) << "a second image of another size";
}

TEST_F(GLHelpersTest, TemperatureTintAndSaturation)
{
    const cv::Mat in = pattern(32, 24);
    const TSFbo src(in, GL_RGBA32F);
    auto run = [&](float temperature, float tint, float saturation) {
        TSFbo target;
        GLBasicImageAdjustment::temperatureTineSat(src, temperature, tint, saturation, 3.f, target);
        EXPECT_NE(target, src);
        return target.dataToMat(CV_32FC4);
    };
    EXPECT_LT(maxDiff(run(0, 0, 1), in), 1e-4) << "neutral values give the input back";

    // The input has equal channels, so any difference between them in the result comes from the
    // adjustment. It is also uniform, so reading one pixel is enough.
    const TSFbo grey(cv::Mat(4, 4, CV_32FC4, cv::Scalar(0.7, 0.7, 0.7, 1)), GL_RGBA32F);
    auto whiteOf = [&](float temperature, float tint) {
        TSFbo target;
        GLBasicImageAdjustment::temperatureTineSat(grey, temperature, tint, 1.f, 3.f, target);
        return target.dataToMat(CV_32FC4).at<cv::Vec4f>(0, 0);
    };
    const cv::Vec4f warm = whiteOf(0.5f, 0), cool = whiteOf(-0.5f, 0);
    EXPECT_GT(warm[0], warm[2] + 0.05) << "warm: more red than blue";
    EXPECT_GT(cool[2], cool[0] + 0.05) << "cool: more blue than red";
    // Positive tint must leave green below both other channels, and negative tint above both.
    const cv::Vec4f magenta = whiteOf(0, 0.5f), green = whiteOf(0, -0.5f);
    EXPECT_LT(magenta[1], std::min(magenta[0], magenta[2]));
    EXPECT_GT(green[1], std::max(green[0], green[2]));

    // Saturation 0 must leave three equal colour channels at each pixel.
    const cv::Mat flat = run(0, 0, 0);
    for (int y = 0; y < flat.rows; ++y)
        for (int x = 0; x < flat.cols; ++x) {
            const cv::Vec4f p = flat.at<cv::Vec4f>(y, x);
            ASSERT_NEAR(p[0], p[1], 1e-4);
            ASSERT_NEAR(p[1], p[2], 1e-4);
            ASSERT_FLOAT_EQ(p[3], in.at<cv::Vec4f>(y, x)[3]) << "alpha kept";
        }
}
