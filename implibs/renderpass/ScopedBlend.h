#pragma once

#include "GpuPassExport.h"

#include <qopengl.h>

class QOpenGLFunctions_3_3_Core;

// Blending on with the given function while the object lives. Afterwards the
// earlier on/off state comes back and glBlendFunc is called with the earlier
// alpha factors (so the colour factors take them too).
class GPUPASS_EXPORT ScopedBlend
{
public:
    ScopedBlend(QOpenGLFunctions_3_3_Core* gl, GLenum src, GLenum dst);
    ~ScopedBlend();
    ScopedBlend(const ScopedBlend&) = delete;
    ScopedBlend& operator=(const ScopedBlend&) = delete;

private:
    QOpenGLFunctions_3_3_Core* m_gl;
    GLboolean m_wasOn;
    GLint m_srcAlpha = GL_ONE;
    GLint m_dstAlpha = GL_ZERO;
};
