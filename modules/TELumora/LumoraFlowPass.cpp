/*
 * Draws the quad without a clear, so that successive renders into one target accumulate a
 * per-channel minimum or maximum. render() binds target and program, and drawBlended() does the
 * merge while a SavedBlendState on its stack holds the caller's blend settings. A subclass with
 * its own framebuffer setup can call drawBlended() directly, provided that program and target are
 * bound.
 */
#include "LumoraFlowPass.h"

#include "TSFbo.h"
#include "TargetRounding.h"

#include <QOpenGLFunctions_3_3_Core>

namespace {

// The blend state a render changes, put back as it was when the object goes.
class SavedBlendState
{
public:
    explicit SavedBlendState(QOpenGLFunctions_3_3_Core* gl) : m_gl(gl), m_enabled(gl->glIsEnabled(GL_BLEND))
    {
        m_gl->glGetIntegerv(GL_BLEND_EQUATION_RGB, &m_equationRgb);
        m_gl->glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &m_equationAlpha);
        m_gl->glGetIntegerv(GL_BLEND_SRC_RGB, &m_srcRgb);
        m_gl->glGetIntegerv(GL_BLEND_DST_RGB, &m_dstRgb);
        m_gl->glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_srcAlpha);
        m_gl->glGetIntegerv(GL_BLEND_DST_ALPHA, &m_dstAlpha);
    }
    ~SavedBlendState()
    {
        m_gl->glBlendEquationSeparate(GLenum(m_equationRgb), GLenum(m_equationAlpha));
        m_gl->glBlendFuncSeparate(GLenum(m_srcRgb), GLenum(m_dstRgb), GLenum(m_srcAlpha), GLenum(m_dstAlpha));
        // drawBlended() has switched blending on, so only the off case needs an action.
        if (!m_enabled)
            m_gl->glDisable(GL_BLEND);
    }
    SavedBlendState(const SavedBlendState&) = delete;
    SavedBlendState& operator=(const SavedBlendState&) = delete;

private:
    QOpenGLFunctions_3_3_Core* m_gl;
    GLboolean m_enabled;
    GLint m_equationRgb = GL_FUNC_ADD;
    GLint m_equationAlpha = GL_FUNC_ADD;
    GLint m_srcRgb = GL_ONE;
    GLint m_dstRgb = GL_ZERO;
    GLint m_srcAlpha = GL_ONE;
    GLint m_dstAlpha = GL_ZERO;
};

} // namespace

bool LumoraFlowPass::render(const QSize& size, TSFbo& target)
{
    target.bind();
    lastSize = size;
    gl->glViewport(0, 0, size.width(), size.height());
    program.bind();
    TargetRounding::setTarget(program, target.internalFormat());
    drawBlended();
    // Put back to 0 so that this target's format does not stay set for a later use of the program.
    TargetRounding::setTarget(program, 0);
    gl->glFinish();
    program.release();
    target.release();
    return true;
}

void LumoraFlowPass::drawBlended()
{
    // Must come before the state changes below; its destructor restores the state after the quad
    // is drawn.
    const SavedBlendState saved(gl);
    gl->glEnable(GL_BLEND);
    // Minimum and maximum ignore the blend factors.
    gl->glBlendEquation(useMinBlend ? GL_MIN : GL_MAX);
    drawQuad();
}
