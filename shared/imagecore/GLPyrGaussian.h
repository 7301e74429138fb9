#pragma once

#include "ImagecoreExport.h"
#include "GLPyramidBase.h"
#include "TSFbo.h"

#include <QSize>
#include <QVector>
#include <qopengl.h>

// A Gaussian pyramid, finest level first. Level 0 has the given size; each next
// level has GLPyramidBase::reducedSize of the one before. Levels are added
// while fewer than levelLimit exist and the last one is at least 4 pixels on
// both sides (smaller images would no longer shrink). All levels are made at
// construction (cleared) in the given format; create() fills them.
class IMAGECORE_EXPORT GLPyrGaussian : public GLPyramidBase
{
public:
    GLPyrGaussian(const QSize& size, GLenum internalFormat, int levelLimit);

    // Level 0 = src (resampled when its size differs), then each reduced level.
    void create(const TSFbo& src);

    int levels() const { return m_levels.size(); }
    TSFbo& level(int i) { return m_levels[i]; }
    const TSFbo& level(int i) const { return m_levels[i]; }

    // The level sizes a pyramid of this size and limit has.
    static QVector<QSize> levelSizes(const QSize& size, int levelLimit);

private:
    QVector<TSFbo> m_levels;
};
