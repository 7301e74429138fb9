// The render-pass base, the full-screen quad pass and the factory helpers,
// on a real 3.3 core context.
#include "FullScreenQuadPass.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "PackedFloatReference.h"
#include "RenderPassFactory.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Maps the clip range -1..1 to 0..1, so vUV is (0, 0) at the quad's lower left corner and (1, 1)
// at its upper right one.
const char* kQuadVert = R"(#version 150
in vec2 vPosition;
out vec2 vUV;
void main() { vUV = (vPosition + 1.0) / 2.0; gl_Position = vec4(vPosition, 0.0, 1.0); }
)";

// Writes vUV, so a read-back shows where and how the quad was drawn.
const char* kUVFrag = R"(#version 150
in vec2 vUV;
out vec4 color;
void main() { color = vec4(vUV, 0.25, 1.0); }
)";

// The output depends on src, which keeps the uniform active. In an unused sampler's place the
// linker may leave nothing, and uniformLocation("src") would then give -1.
const char* kSamplingFrag = R"(#version 150
uniform sampler2D src;
in vec2 vUV;
out vec4 color;
void main() { color = texture(src, vUV); }
)";

// Values between the steps of GL_R11F_G11F_B10F, which the driver truncates.
const char* kFineFrag = R"(#version 330
in vec2 vUV;
out vec4 color;
void main() { color = vec4(vUV.x * 0.9 + 0.05, 1.0 - vUV.x * 0.7, vUV.y * 0.5 + 0.3, 1.0); }
)";

const char* kBrokenShader = "#version 150\nvoid main() { this is not glsl }\n";

// Compiles, but the declared function has no body: linking fails.
const char* kUnlinkableFrag = R"(#version 150
out vec4 color;
vec4 missing();
void main() { color = missing(); }
)";

// Shader sources as real files, since loadShader() takes paths. The directory goes away with this
// object, so a pass has to be initialised while it lives.
class ShaderFiles
{
public:
    QString write(const QString& name, const char* text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // The QFile destructor closes and flushes the file on return, before the caller can pass
        // the path on. Writing the same name again replaces the earlier text.
        return path;
    }
    // Builds a path only and creates nothing, so opening it fails unless write() was given the
    // same name.
    QString missing(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

class TestQuadPass : public FullScreenQuadPass
{
public:
    TestQuadPass(QString vert, QString frag) : m_vert(std::move(vert)), m_frag(std::move(frag)) {}
    // The && matters: loadShader() runs only after the base has succeeded in taking its GL
    // functions, and without a context the two paths are not touched.
    bool initialize() override { return FullScreenQuadPass::initialize() && loadShader(m_vert, m_frag); }

private:
    QString m_vert;
    QString m_frag;
};

class RenderPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs GL calls through a
        // null f.
        ASSERT_TRUE(m_gl.isValid());
        // The function object belongs to the context and must not be deleted here.
        f = m_gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
        f->initializeOpenGLFunctions();
        vert = files.write("quad.vert", kQuadVert);
        frag = files.write("uv.frag", kUVFrag);
    }

    GLint integer(GLenum name)
    {
        // Starts at -1 because a failed query leaves v untouched, and 0 is a real answer here: no
        // texture bound.
        GLint v = -1;
        f->glGetIntegerv(name, &v);
        return v;
    }

    // Declared first and so destroyed last. Passes and textures local to a test body are gone
    // before it, which lets their destructors still make GL calls.
    zvtest::GLTestContext m_gl;
    QOpenGLFunctions_3_3_Core* f = nullptr;
    ShaderFiles files;
    QString vert;
    QString frag;
};

TEST_F(RenderPassTest, QuadClearsWholeTargetAndDrawsLowerLeftRectangleOfGivenSize)
{
    TestQuadPass pass(vert, frag);
    ASSERT_TRUE(pass.initialize());
    // cv::Mat takes rows first, so the target is 8 wide and 6 high. The 0.7 fill differs from the
    // expected clear colour, so a pixel the pass failed to clear would show.
    TSFbo target = gputest::upload(cv::Mat(6, 8, CV_32FC4, cv::Scalar(0.7, 0.7, 0.7, 0.7)));
    const QSize size(4, 2);
    ASSERT_TRUE(pass.setVBO(size));
    ASSERT_TRUE(pass.render(size, target));
    EXPECT_EQ(pass.lastSize, size);
    EXPECT_EQ(pass.vertexCount, 4);

    const cv::Mat out = gputest::download(target, 4);
    for (int y = 0; y < out.rows; ++y) {
        for (int x = 0; x < out.cols; ++x) {
            const cv::Vec4f px = out.at<cv::Vec4f>(y, x);
            const bool inside = x < size.width() && y < size.height();
            // Interpolated values are taken at pixel centres: pixel (1, 0) of the 4 x 2 quad holds
            // (1.5 / 4, 0.5 / 2) = (0.375, 0.25). Row 0 of the read-back is the bottom row, where
            // v is smallest. Outside the quad the clear colour, opaque black, is expected.
            const cv::Vec4f expected = inside ? cv::Vec4f((x + 0.5f) / 4.f, (y + 0.5f) / 2.f, 0.25f, 1.f)
                                              : cv::Vec4f(0.f, 0.f, 0.f, 1.f);
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(px[c], expected[c], 1e-3) << "pixel " << x << "," << y << " channel " << c;
        }
    }
}

TEST_F(RenderPassTest, QuadDrawnIntoAPackedFloatTargetHoldsTheNearestValues)
{
    // The fragment shader's constants are repeated in the CPU loop below; both have to change
    // together.
    TestQuadPass pass(vert, files.write("fine.frag", kFineFrag));
    ASSERT_TRUE(pass.initialize());
    TSFbo target(QSize(97, 5), GL_R11F_G11F_B10F);
    ASSERT_TRUE(pass.renderInto(target));
    cv::Mat drawn(5, 97, CV_32FC4);
    for (int y = 0; y < drawn.rows; ++y)
        for (int x = 0; x < drawn.cols; ++x) {
            // The same pixel centres as the rasteriser uses: x = 0 gives u = 0.5 / 97, about
            // 0.005, and so a red of about 0.055.
            const float u = (x + 0.5f) / 97.f, v = (y + 0.5f) / 5.f;
            drawn.at<cv::Vec4f>(y, x) = cv::Vec4f(u * 0.9f + 0.05f, 1.f - u * 0.7f, v * 0.5f + 0.3f, 1.f);
        }
    const cv::Mat held = target.dataToMat(CV_32FC3, true, false);
    const cv::Mat expected = zvtest::packedFloatReference(drawn);
    // The interpolated coordinate may differ from the CPU's in the last bit,
    // which moves a value across the middle between two steps at most.
    cv::Mat differs = cv::abs(held - expected) > 0;
    // countNonZero takes a single channel, so the three-channel mask is reshaped first. That
    // counts components, not pixels: 3 of 97 * 5 * 3 = 1455 may differ.
    EXPECT_LE(cv::countNonZero(differs.reshape(1)), 3);
    cv::Mat d = held - expected;
    // Truncation would push the errors in one direction, so their means would add up to a clearly
    // negative sum, while rounding to the nearest step leaves nothing systematic.
    EXPECT_NEAR(cv::mean(d)[0] + cv::mean(d)[1] + cv::mean(d)[2], 0.0, 1e-5) << "no bias";
}

TEST_F(RenderPassTest, DestructorDeletesVertexArrayAndBuffers)
{
    auto pass = std::make_unique<TestQuadPass>(vert, frag);
    ASSERT_TRUE(pass->initialize());
    // A generated name counts as a buffer or vertex array only once it has been bound, so the glIs
    // checks below need the pass to have set up its vertices.
    pass->setVBO(QSize(4, 4));
    // The names are copied because the pass is gone when they are queried again.
    const GLuint vao = pass->vao;
    const GLuint buffer = pass->vbo[0];
    ASSERT_TRUE(f->glIsVertexArray(vao));
    ASSERT_TRUE(f->glIsBuffer(buffer));
    pass.reset();
    EXPECT_FALSE(f->glIsVertexArray(vao));
    EXPECT_FALSE(f->glIsBuffer(buffer));

    // A pass never initialised has no GL functions and owns no GL object.
    TestQuadPass idle(vert, frag);
    EXPECT_EQ(idle.gl, nullptr);
    EXPECT_EQ(idle.vao, 0u);
}

// Binds one texture to every target of unit 3, so the test can see what
// setResource leaves bound.
struct Textures
{
    explicit Textures(QOpenGLFunctions_3_3_Core* f) : f(f)
    {
        f->glGenTextures(4, ids);
        const GLenum targets[4] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY};
        f->glActiveTexture(GL_TEXTURE3);
        for (int i = 0; i < 4; ++i) {
            // The first bind fixes the texture's target for good, so ids[i] can only be used with
            // targets[i] from here on.
            f->glBindTexture(targets[i], ids[i]);
            // Nearest and repeat are chosen to differ from the linear and clamp values the test
            // hands to setResource, so a read-back tells whether the parameters were applied.
            f->glTexParameteri(targets[i], GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            f->glTexParameteri(targets[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
        }
        // Leaves unit 0 active, so setResource has to select unit 3 itself for the test to pass.
        f->glActiveTexture(GL_TEXTURE0);
    }
    // Deleting a bound texture resets its bindings in the current context to 0, so a case leaves
    // none of these textures on unit 3 for the next one.
    ~Textures() { f->glDeleteTextures(4, ids); }

    QOpenGLFunctions_3_3_Core* f;
    GLuint ids[4] = {0, 0, 0, 0};
};

TEST_F(RenderPassTest, SetResourceBindsByExactTypeName)
{
    struct Case
    {
        const char* type;
        int textureIndex;        // texture given to setResource, also the one expected bound
        GLenum boundTarget;      // 0: nothing bound on the unit
        bool takesParameters;    // filter and wrap applied
    };
    const Case cases[] = {
        {"1D", 0, GL_TEXTURE_BINDING_1D, true},
        {"2D", 1, GL_TEXTURE_BINDING_2D, true},
        {"3D", 2, GL_TEXTURE_BINDING_3D, false},
        {"2D_ARRAY", 3, GL_TEXTURE_BINDING_2D_ARRAY, false},
        {"2d", 1, 0, false},
    };
    const GLenum bindings[4] = {GL_TEXTURE_BINDING_1D, GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_3D,
                                GL_TEXTURE_BINDING_2D_ARRAY};
    const GLenum targets[4] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_2D_ARRAY};

    const QString sampling = files.write("sampling.frag", kSamplingFrag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestQuadPass pass(vert, sampling);
        ASSERT_TRUE(pass.initialize());
        Textures textures(f);
        const GLuint id = textures.ids[c.textureIndex];
        // True is expected for the unknown type "2d" as well: it empties the unit and is not
        // reported as a failure.
        ASSERT_TRUE(pass.setResource("src", c.type, int(id), 3, GL_LINEAR, GL_CLAMP_TO_EDGE));

        EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
        for (int i = 0; i < 4; ++i) {
            // All four targets of the unit were filled beforehand, so the zeros prove that
            // setResource unbinds the others. For "3D" only the third binding holds ids[2]; for
            // "2d" boundTarget is 0, matches no entry, and all four must be empty.
            const GLint expected = bindings[i] == c.boundTarget ? GLint(id) : 0;
            EXPECT_EQ(integer(bindings[i]), expected) << "binding " << i;
        }
        if (c.boundTarget != 0) {
            const GLenum target = targets[c.textureIndex];
            GLint minFilter = 0;
            GLint wrap = 0;
            // Reads the texture bound on the active unit, which is still unit 3 because
            // setResource leaves it so.
            f->glGetTexParameteriv(target, GL_TEXTURE_MIN_FILTER, &minFilter);
            f->glGetTexParameteriv(target, GL_TEXTURE_WRAP_S, &wrap);
            EXPECT_EQ(minFilter, c.takesParameters ? GL_LINEAR : GL_NEAREST);
            EXPECT_EQ(wrap, c.takesParameters ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        }
        GLint sampler = -1;
        f->glGetUniformiv(pass.program.programId(), pass.program.uniformLocation("src"), &sampler);
        // A sampler uniform holds the unit's index, 3, not the enum GL_TEXTURE3. It is set for the
        // unknown type too.
        EXPECT_EQ(sampler, 3);
        f->glActiveTexture(GL_TEXTURE0);
    }
}

TEST_F(RenderPassTest, ShaderFailuresAreLoggedAndReportedWithoutThrowing)
{
    struct Case
    {
        const char* name;
        QString vertex;
        QString fragment;
        QString expectedLine; // the line that must be logged once
        const char* absentLog;
    };
    const QString broken = files.write("broken.glsl", kBrokenShader);
    const Case cases[] = {
        // The fragment file does not exist: it must not even be looked at.
        {"vertex", broken, files.missing("never-read.frag"), "vshader error: " + broken, "fshader error"},
        {"fragment", vert, broken, "fshader error: " + broken, "vshader error"},
        {"link", vert, files.write("unlinkable.frag", kUnlinkableFrag), "link error", "shader error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to exist before initialize(), which writes the lines counted below.
        gputest::LogCapture log;
        TestQuadPass pass(c.vertex, c.fragment);
        EXPECT_FALSE(pass.initialize());
        EXPECT_EQ(log.count(c.expectedLine), 1) << log.lines().join("\n").toStdString();
        // "shader error" is part of both "vshader error" and "fshader error", so the link case
        // rules out either compile message with one search.
        EXPECT_EQ(log.count(c.absentLog), 0);
    }
}

// A factory of the usual shape, with one good and one broken pass.
class TestFactory : public RenderPassFactory
{
public:
    // The broken file serves as fragment shader only; the vertex shader compiles in both passes.
    TestFactory(QString vert, QString frag, QString broken) : m_vert(vert), m_frag(frag), m_broken(broken) {}
    RenderPass* create(const QString& key) override
    {
        if (key == "good")
            return initialized(std::make_unique<TestQuadPass>(m_vert, m_frag));
        if (key == "broken")
            return initialized(std::make_unique<TestQuadPass>(m_vert, m_broken));
        return noSuchPass(key);
    }

private:
    QString m_vert, m_frag, m_broken;
};

TEST_F(RenderPassTest, FactoryGivesInitialisedPassesAndNullForUnknownKeysOrBrokenShaders)
{
    TestFactory factory(vert, frag, files.write("broken.frag", kBrokenShader));
    std::unique_ptr<RenderPass> good(factory.create("good"));
    ASSERT_NE(good, nullptr);
    EXPECT_NE(good->gl, nullptr);
    EXPECT_TRUE(good->program.isLinked());

    // Starts after the good pass was built, so the line count below covers the unknown key alone.
    gputest::LogCapture log;
    // Differs from "good" only in case, which shows that the key comparison is exact.
    EXPECT_EQ(factory.create("Good"), nullptr);
    // Checked before the broken pass is requested, since that adds lines of its own. It is an
    // ASSERT because first() needs a non-empty list.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith("no such pass")) << log.lines().first().toStdString();
    EXPECT_EQ(factory.create("broken"), nullptr);
    EXPECT_EQ(log.count("fshader error"), 1);
}

// A plain TEST without the fixture, so no context is created for it.
TEST(RenderPassWithoutContext, InitializeFailsWithAWarning)
{
    // The precondition of the test: a context left current by an earlier test would let the base
    // initialisation succeed and hide the case.
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    gputest::LogCapture log;
    // The files need not exist, because the base fails before loadShader() is reached.
    TestQuadPass pass("a.vert", "a.frag");
    EXPECT_FALSE(pass.initialize());
    EXPECT_EQ(log.count("no current OpenGL 3.3 core context"), 1);
}

} // namespace
