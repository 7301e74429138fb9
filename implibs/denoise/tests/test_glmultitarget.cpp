// Drawing into several images at once.
#include "GLMultiTarget.h"
#include "GLProg.h"
#include "GLTestContext.h"
#include "GpuTestImages.h"

#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>

namespace {

TEST(GLMultiTargetTest, EachOutputGoesToItsImageAndTheTargetComesBack)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    GLProg program(QStringLiteral(ZV_NLM_TEST_SHADERS "/twooutputs.frag"),
                   QStringLiteral(":/imagecore/glshaders/default.vert"));
    ASSERT_TRUE(program.isValid());

    TSFbo outer(5, 4, GL_RGBA32F);
    outer.bind();
    // Neither the size of outer nor that of the target, so a viewport that draw() failed to
    // restore would show up below.
    f->glViewport(1, 1, 2, 2);
    {
        // The two images share a size but not a format.
        GLMultiTarget target({TSFbo(7, 3, GL_RGBA16F), TSFbo(7, 3, GL_RGBA32F)});
        target.draw(program);
        const cv::Mat first = gputest::download(target.image(0), 4);
        const cv::Mat second = gputest::download(target.image(1), 4);
        // The two expected colours differ in each channel, so swapped outputs would fail. All
        // values are exact in 16-bit floats, which allows the tight tolerance.
        EXPECT_LT(gputest::maxAbsDiff(first, cv::Mat(3, 7, CV_32FC4, cv::Scalar(0.25, 0.5, 0.75, 1.0))), 1e-6);
        EXPECT_LT(gputest::maxAbsDiff(second, cv::Mat(3, 7, CV_32FC4, cv::Scalar(1.0, 0.125, 0.0, 0.5))), 1e-6);

        GLint drawn = 0;
        GLint viewport[4] = {0, 0, 0, 0};
        // Queried while the target still exists and after the downloads, so the state has to
        // survive those as well.
        f->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
        f->glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(GLuint(drawn), outer.fbo());
        EXPECT_EQ(viewport[0], 1);
        EXPECT_EQ(viewport[3], 2);
    }
    outer.release();
}

} // namespace
