/*
 * Draws one stored triangle twice into a fresh half-size image, with a different opacity and
 * placement each time. The incoming image supplies only its size. Blending is switched on before
 * the draws and off again afterwards.
 */
#include "NDrawShapeWorker.h"

#include "GLProg.h"
#include "TSFbo.h"

#include <QMatrix3x3>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QTransform>
#include <cmath>

namespace {

// vTransform * (x, y, 1) gives the transform's mapping of (x, y).
QMatrix3x3 shaderMatrix(const QTransform& t)
{
    // QMatrix3x3 reads its values row by row, while QTransform keeps the x coefficients in its
    // first column, so the elements are transposed here. The fixed last row suffices for affine
    // transforms.
    const float values[] = {float(t.m11()), float(t.m21()), float(t.m31()),
                            float(t.m12()), float(t.m22()), float(t.m32()),
                            0.f,            0.f,            1.f};
    return QMatrix3x3(values);
}

// Scale (1, aspect), move x by dx, scale by size: each step applies to the
// vertex before the ones set earlier.
QTransform placement(float aspect, float dx, float size)
{
    // For aspect 2, dx 0.2 and size 0.3 the corner (0, 1) goes to (0, 0.3), then (0.2, 0.3), then
    // (0.2, 0.6).
    QTransform t;
    t.scale(1, aspect);
    t.translate(dx, 0);
    t.scale(size, size);
    t.rotate(0);
    return t;
}

} // namespace

NDrawShapeWorker::NDrawShapeWorker(const QString& name, unsigned a, unsigned b)
    : TTreeNodeLayerWorker(name, a, b)
{
    const float triangle[] = {-1.f, -1.f, 0.f, 1.f, -1.f, 0.f, 0.f, 1.f, 0.f};
    m_triangle.setup(triangle, 3, GL_TRIANGLE_STRIP);
}

NDrawShapeWorker::~NDrawShapeWorker() = default;

QString NDrawShapeWorker::doProc(TSFbo& io)
{
    // lround takes halves away from zero, so a width of 5 gives 3.
    const int width = int(std::lround(io.width() * 0.5));
    const int height = int(std::lround(io.height() * 0.5));
    io = TSFbo(width, height, GL_RGBA8);
    io.bindViewport();
    GLProg::enableGlBlending(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    GLProg prog(QStringLiteral(":/NBasic/drawshape.frag"), QStringLiteral(":/NBasic/drawshape.vert"));
    QOpenGLFunctions_3_3_Core* gl = GLProg::funcs();
    gl->glClearColor(0, 0, 0, 0);
    gl->glClear(GL_COLOR_BUFFER_BIT);

    // Avoids a division by zero for an image without height.
    const float aspect = height == 0 ? 1.f : float(width) / float(height);
    QOpenGLShaderProgram* program = prog.program();
    program->bind();
    program->setUniformValue("opacity", 1.f);
    // The aspect evens out the pixel size: on 200 x 100 this triangle is 60 pixels wide and 60
    // high.
    program->setUniformValue("vTransform", shaderMatrix(placement(aspect, 0.2f, 0.3f)));
    m_triangle.draw();
    program->setUniformValue("opacity", 0.5f);
    program->setUniformValue("vTransform", shaderMatrix(placement(aspect, -0.2f, 0.2f)));
    m_triangle.draw();
    program->release();
    // Blending is context-wide state and would otherwise carry over into later draws.
    GLProg::disableGlBlending();
    io.release();
    return QString();
}
