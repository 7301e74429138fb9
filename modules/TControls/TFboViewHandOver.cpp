/*
 * Holds a single texture offer between the view, which offers and withdraws, and the node, which
 * takes. The mutex guards each access, and the pending flag tells whether the texture's hold is
 * still the view's to end.
 */
#include "TFboViewHandOver.h"

#include <QtGlobal>

bool TFboViewHandOver::setKey(uint key)
{
    QMutexLocker lock(&m_mutex);
    if (key == m_key)
        return false;
    m_key = key;
    return true;
}

uint TFboViewHandOver::key() const
{
    QMutexLocker lock(&m_mutex);
    return m_key;
}

// A refused offer leaves the output arguments untouched. When the scale is nearly equal to the
// stored one, the stored value is written back, so rounding noise does not count as a change.
bool TFboViewHandOver::offer(uint destKey, int textureId, const QSize& size, float& scale, bool& sizeScaleChanged,
                             int& skipped)
{
    QMutexLocker lock(&m_mutex);
    if (destKey != m_key)
        return false;
    skipped = m_pending ? m_textureId : 0;
    m_pending = true;
    m_textureId = textureId;
    const bool sizeChanged = size != m_textureSize;
    m_textureSize = size;
    if (!qFuzzyCompare(scale, m_imageScale)) {
        m_imageScale = scale;
        sizeScaleChanged = true;
    } else {
        scale = m_imageScale;
        sizeScaleChanged = sizeChanged;
    }
    return true;
}

bool TFboViewHandOver::take(Delivery& delivery)
{
    QMutexLocker lock(&m_mutex);
    if (m_textureId == 0 || !m_pending)
        return false;
    // The id stays stored, but withdraw now returns 0, so the view does not release a texture the
    // node has.
    m_pending = false;
    delivery.textureId = m_textureId;
    delivery.size = m_textureSize;
    return true;
}

int TFboViewHandOver::withdraw()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pending)
        return 0;
    const int textureId = m_textureId;
    m_pending = false;
    m_textureId = 0;
    return textureId;
}
