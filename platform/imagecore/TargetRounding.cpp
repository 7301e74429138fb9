/*
 * Adds a rounding step to fragment shaders and tells it what kind of render target it writes to.
 * withRounding() rewrites the shader text, so it belongs before compilation; setTarget() then sets
 * a uniform on the linked program.
 */
#include "TargetRounding.h"

#include <QFile>
#include <QOpenGLShaderProgram>
#include <QRegularExpression>

namespace {

QByteArray roundingStep()
{
    QFile file(QStringLiteral(":/imagecore/glshaders/roundtotarget.glsl"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

int roundingOf(GLenum format)
{
    switch (format) {
    // Packed 11/11/10-bit float gives 1 and half float 2; other formats, such as GL_RGBA8, give 0.
    case GL_R11F_G11F_B10F: return 1;
    case GL_R16F:
    case GL_RG16F:
    case GL_RGB16F:
    case GL_RGBA16F: return 2;
    default: return 0;
    }
}

} // namespace

namespace TargetRounding {

QByteArray withRounding(const QByteArray& fragmentSource)
{
    static const QByteArray step = roundingStep();
    static const QRegularExpression version(QStringLiteral("^\\s*#version\\s+(\\d+)"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression output(
        QStringLiteral("^\\s*(?:layout\\s*\\([^)]*\\)\\s*)?out\\s+vec4\\s+(\\w+)\\s*;"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression main(QStringLiteral("\\bvoid\\s+main\\s*\\(\\s*(void)?\\s*\\)"));

    QString source = QString::fromUtf8(fragmentSource);
    const QRegularExpressionMatch v = version.match(source);
    if (!v.hasMatch() || v.captured(1).toInt() < 330)
        return fragmentSource;
    QRegularExpressionMatchIterator outputs = output.globalMatch(source);
    if (!outputs.hasNext())
        return fragmentSource;
    const QString name = outputs.next().captured(1);
    // With several vec4 outputs, or no single main(), there is no one result to round, so the
    // source is returned as it came.
    if (outputs.hasNext() || source.count(main) != 1)
        return fragmentSource;
    // The old main() becomes an ordinary function, which frees the name for the appended step.
    // With "out vec4 color;", PASS_OUTPUT in that step becomes color.
    source.replace(main, QStringLiteral("void roundedPassMain()"));
    return source.toUtf8() + "\n" + QByteArray(step).replace("PASS_OUTPUT", name.toUtf8());
}

void setTarget(QOpenGLShaderProgram& program, GLenum targetFormat)
{
    // glUniform acts on the current program, so program must be bound here.
    program.setUniformValue("roundedTarget", roundingOf(targetFormat));
}

} // namespace TargetRounding
