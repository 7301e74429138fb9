/*
 * Draws one quad over the target with the pass's program. setVBO() must have built the quad before
 * render() runs, and both call through gl, which initialize() sets. lastSize links the two:
 * render() records it and setVBO() compares against it.
 */
#include "FullScreenQuadPass.h"

#include "TSFbo.h"
#include "TargetRounding.h"

#include <QOpenGLFunctions_3_3_Core>

FullScreenQuadPass::FullScreenQuadPass(QuadRebuild rebuild)
    : m_rebuild(rebuild)
{
}

bool FullScreenQuadPass::setVBO(const QSize& size)
{
    if (m_rebuild == RebuildOnResize && size != lastSize)
        vboReady = false;
    if (vboReady)
        return true;

    // Only the buffer is replaced on a rebuild; the vertex array is made once and kept.
    if (vbo[0] != 0)
        gl->glDeleteBuffers(1, &vbo[0]);
    if (vao == 0)
        gl->glGenVertexArrays(1, &vao);
    vertexCount = 4;
    static const GLfloat quad[8] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
    gl->glBindVertexArray(vao);
    gl->glGenBuffers(1, &vbo[0]);
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    gl->glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindVertexArray(0);
    vboReady = true;
    return true;
}

bool FullScreenQuadPass::render(const QSize& size, TSFbo& target)
{
    target.bind();
    lastSize = size;
    gl->glViewport(0, 0, size.width(), size.height());
    program.bind();
    gl->glClearColor(0.f, 0.f, 0.f, 1.f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    // The target's format is set while the program is bound and before the draw, then reset to 0
    // afterwards.
    TargetRounding::setTarget(program, target.internalFormat());
    drawQuad();
    TargetRounding::setTarget(program, 0);
    gl->glFlush();
    program.release();
    target.release();
    return true;
}

void FullScreenQuadPass::drawQuad()
{
    gl->glBindVertexArray(vao);
    gl->glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    // Attribute 0 is where loadShader() binds vPosition.
    gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl->glEnableVertexAttribArray(0);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, vertexCount);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glDisableVertexAttribArray(0);
    gl->glBindVertexArray(0);
}
