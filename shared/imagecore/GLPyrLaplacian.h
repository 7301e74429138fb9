#pragma once

#include "ImagecoreExport.h"
#include "GLPyrGaussian.h"
#include "GLPyramidBase.h"
#include "TSFbo.h"

#include <QSize>
#include <QVector>
#include <qopengl.h>

// A Laplacian pyramid, finest level first, with the level sizes of
// GLPyrGaussian. Levels 0..n-2 hold detail + 0.5 (callers take sample - 0.5),
// the coarsest level holds the Gaussian level itself. Levels are drawable: a
// filter may change them before reconstruct().
class IMAGECORE_EXPORT GLPyrLaplacian : public GLPyramidBase
{
public:
    GLPyrLaplacian(const QSize& size, GLenum internalFormat, int levelLimit);

    void create(const TSFbo& src);
    // Collapses the levels into out (empty: level 0's size and format).
    void reconstruct(TSFbo& out);

    int levels() const { return m_levels.size(); }
    TSFbo& level(int i) { return m_levels[i]; }
    const TSFbo& level(int i) const { return m_levels[i]; }

private:
    QVector<TSFbo> m_levels;
    // Gaussian levels while creating, partial sums while reconstructing.
    GLPyrGaussian m_scratch;
};
