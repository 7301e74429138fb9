// The test environment gives a real OpenGL 3.3 core context (Mesa llvmpipe
// under Xvfb); every GPU test relies on it.
#include "GLTestContext.h"

#include <QOpenGLFunctions_3_3_Core>
#include <gtest/gtest.h>

TEST(GLContext, CoreProfile33IsCurrent)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    auto* f = gl.context()->versionFunctions<QOpenGLFunctions_3_3_Core>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->initializeOpenGLFunctions());
    GLint major = 0, minor = 0;
    f->glGetIntegerv(GL_MAJOR_VERSION, &major);
    f->glGetIntegerv(GL_MINOR_VERSION, &minor);
    EXPECT_GE(major * 10 + minor, 33);
}
