#include "edge_aware_filter/passes/BuildPDF2.h"

#include "ScopedBlend.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <vector>

bool BuildPDF2::initialize()
{
    return RenderPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/edge_aware_filter/shaders/buildpdfbilateral.vert",
                      ":/implibs/algorithms/opengl/edge_aware_filter/shaders/buildpdfbilateral.frag");
}

bool BuildPDF2::setVBO(const QSize& size)
{
    if (size != m_pointsSize) {
        vboReady = false;
        m_pointsSize = size;
    }
    if (vboReady)
        return true;

    if (vbo[0] != 0)
        gl->glDeleteBuffers(1, &vbo[0]);
    m_pointCount = size.width() * size.height();
    vertexCount = m_pointCount;
    std::vector<GLshort> coordinates(size_t(m_pointCount) * 2);
    size_t i = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            coordinates[i++] = GLshort(x);
            coordinates[i++] = GLshort(y);
        }
    }
    if (vao == 0)
        gl->glGenVertexArrays(1, &vao);
    gl->glBindVertexArray(vao);
    gl->glGenBuffers(1, &vbo[0]);
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(coordinates.size() * sizeof(GLshort)), coordinates.data(),
                     GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindVertexArray(0);
    vboReady = true;
    return true;
}

bool BuildPDF2::render(const QSize& size, TSFbo& target)
{
    target.bind();
    gl->glViewport(0, 0, size.width(), size.height());
    gl->glClearColor(0.f, 0.f, 0.f, 0.f);
    gl->glClear(GL_COLOR_BUFFER_BIT);

    const ScopedBlend additive(gl, GL_ONE, GL_ONE);

    program.bind();
    gl->glBindVertexArray(vao);
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    gl->glVertexAttribPointer(0, 2, GL_SHORT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(0);
    gl->glEnable(GL_PROGRAM_POINT_SIZE);
    gl->glDrawArrays(GL_POINTS, 0, m_pointCount);
    gl->glFinish();
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glDisableVertexAttribArray(0);
    gl->glBindVertexArray(0);
    gl->glFlush();
    program.release();
    target.release();
    return true;
}
