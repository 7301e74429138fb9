/*
 * Draws one colour adjustment: proc puts the input on texture unit 0, loads the public fields as
 * uniforms and renders into a newly made image. The fields keep their values between calls, so the
 * caller sets them before proc.
 */
#include "GLDevColor.h"

#include "TSFbo.h"

#include <QOpenGLShaderProgram>

GLDevColor::GLDevColor()
    : m_program(QStringLiteral(":/NTexture/gl/shaders/adjust_temptintsatvib.fsh"),
                QStringLiteral(":/imagecore/glshaders/default.vert"))
{
}

TSFbo GLDevColor::proc(TSFbo in)
{
    TSFbo out(in.size(), in.internalFormat());
    m_program.setTexture2D(QStringLiteral("inputTexture0"), in.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    QOpenGLShaderProgram* program = m_program.program();
    program->setUniformValue("adaptionM", adaptionM);
    program->setUniformValue("lineart", lineart);
    program->setUniformValue("sgamma", sgamma);
    program->setUniformValue("saturation", saturation);
    m_program.drawFullFbo(out);
    return out;
}
