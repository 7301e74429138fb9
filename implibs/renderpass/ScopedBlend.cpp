/*
 * Saves the blend state on construction and restores it on destruction through the same gl, whose
 * context must still be current then.
 */
#include "ScopedBlend.h"

#include <QOpenGLFunctions_3_3_Core>

ScopedBlend::ScopedBlend(QOpenGLFunctions_3_3_Core* gl, GLenum src, GLenum dst)
    : m_gl(gl)
    , m_wasOn(gl->glIsEnabled(GL_BLEND))
{
    m_gl->glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_srcAlpha);
    m_gl->glGetIntegerv(GL_BLEND_DST_ALPHA, &m_dstAlpha);
    m_gl->glEnable(GL_BLEND);
    m_gl->glBlendFunc(src, dst);
}

ScopedBlend::~ScopedBlend()
{
    m_gl->glBlendFunc(GLenum(m_srcAlpha), GLenum(m_dstAlpha));
    if (!m_wasOn)
        m_gl->glDisable(GL_BLEND);
}
