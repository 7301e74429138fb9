#pragma once

#include "ImagecoreExport.h"

#include <QByteArray>
#include <qopengl.h>

class QOpenGLShaderProgram;

// Drawing into GL_R11F_G11F_B10F and 16-bit float targets rounds to nearest:
// drivers may round toward zero when they convert a shader's output into
// these formats, which darkens every pixel of every pass a little. A fragment
// shader (GLSL 3.30 or later) with one colour output gets a step after its
// main() that rounds the output to the nearest value the target holds
// (glshaders/roundtotarget.glsl). The core's programs and the render passes
// compile their fragment shaders with it and set the target as they draw.
namespace TargetRounding {

// The source with the rounding step, or as it is when it has not one colour
// output or is older than GLSL 3.30.
IMAGECORE_EXPORT QByteArray withRounding(const QByteArray& fragmentSource);

// Sets the step for a target of that format (the program is bound); 0
// switches it off.
IMAGECORE_EXPORT void setTarget(QOpenGLShaderProgram& program, GLenum targetFormat);

} // namespace TargetRounding
