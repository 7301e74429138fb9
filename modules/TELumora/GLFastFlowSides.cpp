/*
 * Draws one quad into three textures at once through a framebuffer of its own: the given target
 * and the images placed in backward and forward. The caller sets those two before render(), which
 * attaches them afresh on each call, and the merge itself comes from drawBlended(). The
 * framebuffer is made on the first render and deleted with the pass.
 */
#include "GLFastFlowSides.h"

#include <QOpenGLFunctions_3_3_Core>

GLFastFlowSides::GLFastFlowSides() : LumoraFlowPass(QStringLiteral("fastflowsides")) {}

GLFastFlowSides::~GLFastFlowSides()
{
    if (gl && m_fbo != 0)
        gl->glDeleteFramebuffers(1, &m_fbo);
}

bool GLFastFlowSides::initialize()
{
    // The two-sided pass's vertex shader: the same quad.
    return FullScreenQuadPass::initialize()
        && loadShader(shaderFolder() + QStringLiteral("fastflow.vert"), shaderFolder() + QStringLiteral("fastflowsides.frag"));
}

bool GLFastFlowSides::render(const QSize& size, TSFbo& target)
{
    GLint previous = 0;
    gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    if (m_fbo == 0)
        gl->glGenFramebuffers(1, &m_fbo);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_fbo);
    // The index is the shader's output slot: 0 two-sided, 1 backward, 2 forward.
    const GLuint images[3] = {target.texture(), backward.texture(), forward.texture()};
    const GLenum buffers[3] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
    for (int i = 0; i < 3; ++i)
        gl->glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, buffers[i], GL_TEXTURE_2D, images[i], 0);
    gl->glDrawBuffers(3, buffers);
    lastSize = size;
    gl->glViewport(0, 0, size.width(), size.height());
    program.bind();
    drawBlended();
    gl->glFinish();
    program.release();
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
    return true;
}
