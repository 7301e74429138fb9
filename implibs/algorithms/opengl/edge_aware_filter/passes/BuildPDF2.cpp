/*
 * Clears the whole grid texture, then draws the gathered cells into the part covered by size.
 */
#include "edge_aware_filter/passes/BuildPDF2.h"

#include "ScopedBlend.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>

bool BuildPDF2::initialize()
{
    return FullScreenQuadPass::initialize()
        && loadShader(":/implibs/algorithms/opengl/edge_aware_filter/shaders/linesmooth.vert",
                      ":/implibs/algorithms/opengl/edge_aware_filter/shaders/buildpdfbilateral.frag");
}

bool BuildPDF2::render(const QSize& size, TSFbo& target)
{
    target.bind();
    gl->glViewport(0, 0, size.width(), size.height());
    gl->glClearColor(0.f, 0.f, 0.f, 0.f);
    // glClear is not limited by the viewport, so rows below size are zeroed too.
    gl->glClear(GL_COLOR_BUFFER_BIT);
    // ONE, ZERO stores the fragment as it is; alpha holds a count here, not an opacity.
    const ScopedBlend replace(gl, GL_ONE, GL_ZERO);
    program.bind();
    drawQuad();
    gl->glFlush();
    program.release();
    target.release();
    return true;
}
