// GLProg and GLVertices: program cache and errors, the full-target pass and
// its orientation, the core shaders, vertex setup.
#include "../ImagecoreInternal.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "GpuTestSupport.h"
#include "TSFbo.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QVector2D>

using gputest::GpuTest;
using gputest::maxDiff;
using gputest::pattern;

namespace {

// Programs are built from the core's own shaders or from small ones written to a temporary folder,
// drawn over a whole target and read back as floats to compare with values computed by hand. The
// default vertex shader serves nearly all of them, so mostly the fragment shader varies. Other
// tests look at the state around a draw: programs shared between GLProg objects, blending, and
// what is left over when a context goes away.
const QString kDefaultVert = ":/imagecore/glshaders/default.vert";

QString writeShader(QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The unnamed stream is destroyed, and so flushed, at the end of this statement, and the file
    // closes on return. The text is therefore complete before a GLProg reads the path.
    QTextStream(&file) << text;
    return path;
}

// The float target keeps values below 0 and above 1, which the brightness and contrast check
// needs.
cv::Mat drawToMat(GLProg& prog, int width, int height)
{
    TSFbo target(width, height, GL_RGBA32F);
    prog.drawFullFbo(target);
    return target.dataToMat(CV_32FC4);
}

} // namespace

TEST_F(GpuTest, BrokenShadersAreReportedNotFatal)
{
    QTemporaryDir dir;
    // One shader per stage that can fail: an unknown name stops the compiler, a function declared
    // but never defined passes it and stops the linker, and an absent file leaves nothing to
    // compile.
    struct Case
    {
        const char* name;
        QString frag;
        const char* expected;
    } cases[] = {
        {"compile", writeShader(dir, "broken.frag", "#version 330\nout vec4 vColor;\nvoid main() { vColor = nonsense; }\n"),
         "broken.frag"},
        {"link", writeShader(dir, "unmatched.frag",
                             "#version 330\nvec4 declaredOnly();\nout vec4 vColor;\nvoid main() { vColor = declaredOnly(); }\n"),
         "link error"},
        {"missing", dir.filePath("absent.frag"), "absent.frag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLProg prog(c.frag, kDefaultVert);
        EXPECT_FALSE(prog.isValid());
        EXPECT_TRUE(prog.errorLog().contains(c.expected)) << prog.errorLog().toStdString();
        // Callers may go on using a GLProg that failed: program() still returns an object, setting
        // uniforms and textures on it does no harm, and drawing leaves the target at zero.
        ASSERT_NE(prog.program(), nullptr);
        prog.program()->setUniformValue("anything", 1.f);
        prog.setTexture2D("inputTexture0", 0, 0, GL_CLAMP_TO_EDGE, GL_LINEAR);
        // countNonZero takes a single channel, so the 4 by 4 image is reshaped to count all 64
        // floats.
        EXPECT_EQ(cv::countNonZero(drawToMat(prog, 4, 4).reshape(1)), 0);
    }
    GLProg compileError(cases[0].frag, kDefaultVert);
    EXPECT_TRUE(compileError.errorLog().contains("nonsense")) << "the compiler's log is part of the error";
}

TEST_F(GpuTest, ProgramsAreSharedAndOutliveTheirGLProg)
{
    GLProg a(":/imagecore/glshaders/copy.frag", kDefaultVert);
    ASSERT_TRUE(a.isValid()) << a.errorLog().toStdString();
    GLProg b(":/imagecore/glshaders/copy.frag", kDefaultVert);
    EXPECT_EQ(a.program(), b.program());

    QOpenGLShaderProgram* taken = a.program();
    // After these two assignments neither GLProg refers to the copy program any more. The pointer
    // taken before must still be linked and bindable, so the program's life cannot depend on the
    // GLProg objects that used it.
    a = GLProg(":/imagecore/glshaders/brightnesscontrast.frag", kDefaultVert);
    b = a;
    EXPECT_NE(a.program(), taken);
    EXPECT_TRUE(taken->isLinked());
    EXPECT_TRUE(taken->bind());
    taken->release();
}

TEST_F(GpuTest, FullTargetPassPutsVZeroOnImageRowZero)
{
    QTemporaryDir dir;
    GLProg uv(writeShader(dir, "uv.frag", "#version 330\nin vec2 vUV;\nout vec4 vColor;\nvoid main() { vColor = vec4(vUV, 0.0, 1.0); }\n"),
              kDefaultVert);
    ASSERT_TRUE(uv.isValid()) << uv.errorLog().toStdString();
    const cv::Mat out = drawToMat(uv, 8, 4);
    // Values are taken at pixel centres: column 0 of 8 gives 0.5 / 8 = 0.0625 and row 0 of 4 gives
    // 0.125. The far corner, row 3 and column 7, gives 0.9375 and 0.875. A flipped pass would swap
    // 0.125 and 0.875.
    EXPECT_NEAR(out.at<cv::Vec4f>(0, 0)[0], 0.5 / 8, 1e-5);
    EXPECT_NEAR(out.at<cv::Vec4f>(0, 0)[1], 0.5 / 4, 1e-5);
    EXPECT_NEAR(out.at<cv::Vec4f>(3, 7)[0], 7.5 / 8, 1e-5);
    EXPECT_NEAR(out.at<cv::Vec4f>(3, 7)[1], 3.5 / 4, 1e-5);
}

TEST_F(GpuTest, CoreShadersMatchTheirFormulas)
{
    const cv::Mat in = pattern(13, 9);
    TSFbo src(in, GL_RGBA32F);

    GLProg copy(":/imagecore/glshaders/copy.frag", kDefaultVert);
    // Source and target have the same size, so with nearest sampling each pixel reads exactly its
    // own texel.
    copy.setTexture2D("inputTexture0", src.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    EXPECT_LE(maxDiff(drawToMat(copy, 13, 9), in), 1e-6);

    GLProg bc(":/imagecore/glshaders/brightnesscontrast.frag", kDefaultVert);
    bc.setTexture2D("inputTexture0", src.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    bc.program()->setUniformValue("brightness", 0.1f);
    bc.program()->setUniformValue("contrast", 1.5f);
    // Contrast turns about 0.5 and brightness is added afterwards, without clamping: 0.8 becomes
    // 0.3 * 1.5 + 0.5 + 0.1 = 1.05. Alpha stays as it was.
    cv::Mat expected = in.clone();
    for (auto it = expected.begin<cv::Vec4f>(); it != expected.end<cv::Vec4f>(); ++it)
        for (int c = 0; c < 3; ++c)
            (*it)[c] = ((*it)[c] - 0.5f) * 1.5f + 0.5f + 0.1f;
    EXPECT_LE(maxDiff(drawToMat(bc, 13, 9), expected), 1e-5);

    GLProg linear(":/imagecore/glshaders/rgbs2linear.frag", kDefaultVert);
    linear.setTexture2D("inputTexture0", src.texture(), 0, GL_CLAMP_TO_EDGE, GL_NEAREST);
    expected = in.clone();
    for (auto it = expected.begin<cv::Vec4f>(); it != expected.end<cv::Vec4f>(); ++it)
        for (int c = 0; c < 3; ++c) {
            // The sRGB decoding curve, with its straight part near black; 0.5 becomes about 0.214.
            const float v = (*it)[c];
            (*it)[c] = v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        }
    EXPECT_LE(maxDiff(drawToMat(linear, 13, 9), expected), 1e-5);

    QTemporaryDir dir;
    GLProg scaled(writeShader(dir, "vt.frag", "#version 330\nin vec4 vtUV;\nout vec4 vColor;\nvoid main() { vColor = vtUV; }\n"),
                  ":/imagecore/glshaders/uvscale.vert");
    ASSERT_TRUE(scaled.isValid()) << scaled.errorLog().toStdString();
    // Uniform values go to the program that is current, so it is bound before the scale is set.
    scaled.program()->bind();
    scaled.program()->setUniformValue("vUVScale", QVector2D(0.5f, 2.f));
    // Row 1, column 2 of 4 has the plain coordinates (0.625, 0.375) in the first two components.
    // The last two hold them multiplied by the scale (0.5, 2): 0.3125 and 0.75.
    const cv::Vec4f px = drawToMat(scaled, 4, 4).at<cv::Vec4f>(1, 2);
    EXPECT_NEAR(px[0], 2.5 / 4, 1e-5);
    EXPECT_NEAR(px[1], 1.5 / 4, 1e-5);
    EXPECT_NEAR(px[2], 2.5 / 8, 1e-5);
    EXPECT_NEAR(px[3], 3.0 / 4, 1e-5);
}

TEST_F(GpuTest, SetUpVerticesDrawTheirPrimitive)
{
    QTemporaryDir dir;
    GLProg white(writeShader(dir, "white.frag", "#version 330\nout vec4 vColor;\nvoid main() { vColor = vec4(1.0); }\n"),
                 kDefaultVert);
    // One upward triangle spanning the square: the bottom row (image row 0) is
    // covered across, the top corners are not.
    const float triangle[] = {-1.f, -1.f, 0.f, 1.f, -1.f, 0.f, 0.f, 1.f, 0.f};
    GLVertices vertices;
    vertices.setup(triangle, 3, 5);
    TSFbo target(16, 16, GL_RGBA8);
    // The vertices are drawn directly, without drawFullFbo, so the test itself binds the target
    // and the program, and releases both before reading back.
    target.bindViewport();
    white.program()->bind();
    vertices.draw();
    white.program()->release();
    target.release();
    const cv::Mat out = target.dataToMat(CV_8UC1);
    EXPECT_EQ(out.at<uchar>(0, 1), 255);
    EXPECT_EQ(out.at<uchar>(0, 14), 255);
    EXPECT_EQ(out.at<uchar>(15, 0), 0);
    EXPECT_EQ(out.at<uchar>(15, 15), 0);
    // The highest row the tip reaches: at row 14 the triangle is 0.094 wide on either side of the
    // middle and column 8 has its centre at 0.0625. At row 15 it is only 0.031 wide and misses
    // every pixel centre.
    EXPECT_EQ(out.at<uchar>(14, 8), 255);
}

TEST_F(GpuTest, BlendingSwitches)
{
    GLProg::enableGlBlending(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(f()->glIsEnabled(GL_BLEND));
    // One factor is read from the colour pair and one from the alpha pair, to see that the call
    // sets both.
    GLint src = 0, dst = 0;
    f()->glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    f()->glGetIntegerv(GL_BLEND_DST_ALPHA, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    GLProg::disableGlBlending();
    EXPECT_FALSE(f()->glIsEnabled(GL_BLEND));
    EXPECT_EQ(GLProg::funcs(), f());
}

TEST(StdRectPerContext, EachContextDrawsWithItsOwnRectangle)
{
    QTemporaryDir dir;
    const QString frag = writeShader(dir, "grey.frag", "#version 330\nout vec4 vColor;\nvoid main() { vColor = vec4(0.5); }\n");
    // The first context goes away with its rectangle queued for deletion; the
    // next one makes its own and the drain only removes the dead context's buffer.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Declared before the program, so each round destroys the program while its context still
        // exists, and the context last.
        zvtest::GLTestContext gl;
        ASSERT_TRUE(gl.isValid());
        // Runs once the new context is current, to clear what the previous round queued before
        // anything is drawn.
        Imagecore::detail::drainGLQueue();
        GLProg grey(frag, kDefaultVert);
        const cv::Mat out = drawToMat(grey, 6, 5);
        // 0.5 is exact in a float, so no tolerance is needed. The matrix takes rows first, hence 5
        // by 6 for a target 6 wide and 5 high.
        EXPECT_EQ(maxDiff(out, cv::Mat(5, 6, CV_32FC4, cv::Scalar::all(0.5))), 0);
    }
}
