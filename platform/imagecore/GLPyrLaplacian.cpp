/*
 * Splits an image into one detail image per level plus a coarse remainder, and puts them together
 * again. create fills the scratch pyramid, then derives each detail level from two neighbouring
 * scratch levels. reconstruct reuses those scratch levels for its partial sums, so what create
 * left there is overwritten.
 */
#include "GLPyrLaplacian.h"

#include <QDebug>

GLPyrLaplacian::GLPyrLaplacian(const QSize& size, GLenum internalFormat, int levelLimit)
    : m_scratch(size, internalFormat, levelLimit)
{
    for (const QSize& levelSize : GLPyrGaussian::levelSizes(size, levelLimit))
        m_levels.append(TSFbo(levelSize, internalFormat));
}

void GLPyrLaplacian::create(const TSFbo& src)
{
    if (src.isEmpty() || m_levels.isEmpty()) {
        qWarning() << "GLPyrLaplacian::create() - empty image or pyramid";
        return;
    }
    m_scratch.create(src);
    const int last = m_levels.size() - 1;
    for (int i = 0; i < last; ++i)
        laplacian(m_scratch.level(i), m_scratch.level(i + 1), m_levels[i]);
    // The coarsest level has no coarser neighbour, so it is kept as a plain picture, from which
    // reconstruct starts.
    TSFbo::blitFramebuffer(m_levels[last], m_scratch.level(last), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GLPyrLaplacian::reconstruct(TSFbo& out)
{
    if (m_levels.isEmpty()) {
        qWarning() << "GLPyrLaplacian::reconstruct() - empty pyramid";
        return;
    }
    if (out.isEmpty())
        out = TSFbo(m_levels[0].size(), m_levels[0].internalFormat());
    const int last = m_levels.size() - 1;
    if (last == 0) {
        TSFbo::blitFramebuffer(out, m_levels[0], GL_COLOR_BUFFER_BIT, GL_LINEAR);
        return;
    }
    // Partial sums climb through the scratch levels; level 0 goes straight to out.
    const TSFbo* coarse = &m_levels[last];
    for (int i = last - 1; i > 0; --i) {
        collapse(m_levels[i], *coarse, m_scratch.level(i));
        coarse = &m_scratch.level(i);
    }
    // With three levels, level 2 and detail 1 went into scratch level 1, which now joins detail 0
    // in out.
    collapse(m_levels[0], *coarse, out);
}
