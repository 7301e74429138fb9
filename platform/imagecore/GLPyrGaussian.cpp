/*
 * Builds a stack of ever smaller copies of an image. The constructor fixes the sizes and allocates
 * the levels; create fills level 0 from the source and reduces each level into the next, so they
 * must be filled in ascending order.
 */
#include "GLPyrGaussian.h"

#include <QDebug>

GLPyrGaussian::GLPyrGaussian(const QSize& size, GLenum internalFormat, int levelLimit)
{
    for (const QSize& levelSize : levelSizes(size, levelLimit))
        m_levels.append(TSFbo(levelSize, internalFormat));
}

QVector<QSize> GLPyrGaussian::levelSizes(const QSize& size, int levelLimit)
{
    QVector<QSize> sizes;
    if (size.isEmpty())
        return sizes;
    sizes.append(size);
    // A side of 4 reduces to 3, but 3 gives 3 again, so reduction stops once either side is below
    // 4. A limit of 0 still leaves level 0.
    while (sizes.size() < levelLimit && sizes.last().width() >= 4 && sizes.last().height() >= 4)
        sizes.append(reducedSize(sizes.last()));
    return sizes;
}

void GLPyrGaussian::create(const TSFbo& src)
{
    if (src.isEmpty() || m_levels.isEmpty()) {
        qWarning() << "GLPyrGaussian::create() - empty image or pyramid";
        return;
    }
    TSFbo::blitFramebuffer(m_levels[0], src, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    m_levels[0].setUid(src.uid());
    for (int i = 1; i < m_levels.size(); ++i)
        reduce(m_levels[i - 1], m_levels[i]);
}
