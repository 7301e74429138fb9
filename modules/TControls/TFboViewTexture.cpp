/*
 * Shows the hand-over's latest texture in the scene graph without copying its pixels.
 * prepareNode() takes a pending delivery, ends the hold of the texture shown before and wraps the
 * new one; setProvider() decides who hears of ended holds.
 */
#include "TFboViewTexture.h"

#include "TFboViewProvider.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace {

// Wraps a GL texture name of the shared context group (no options).
QSGTexture* wrapTexture(QQuickWindow* window, uint textureId, const QSize& size)
{
    return window->createTextureFromNativeObject(QQuickWindow::NativeObjectTexture, &textureId, 0, size);
}

} // namespace

TFboViewTexture::TFboViewTexture(QQuickWindow* window, std::shared_ptr<TFboViewHandOver> handOver)
    : m_handOver(std::move(handOver))
    , m_window(window)
    , m_texture(wrapTexture(window, 0, QSize(1, 1)))
{
    // m_texture alone deletes the wrapper; a node that owned it too would delete it a second time.
    setOwnsTexture(false);
    setTexture(m_texture.get());
    setFiltering(QSGTexture::Linear);
}

TFboViewTexture::~TFboViewTexture()
{
    dropTexture();
}

bool TFboViewTexture::setKey(uint key)
{
    return m_handOver->setKey(key);
}

// The same address with a dead connection can be a new provider where the old one stood, so it is
// connected anew.
void TFboViewTexture::setProvider(TFboViewProvider* provider)
{
    // A provider that went has dropped the connection itself.
    if (provider == m_provider && (m_released || !provider))
        return;
    disconnect(m_released);
    m_provider = provider;
    if (provider)
        m_released = connect(this, &TFboViewTexture::textureReleased, provider, &TFboViewProvider::releaseTexture,
                             Qt::QueuedConnection);
}

void TFboViewTexture::prepareNode()
{
    TFboViewHandOver::Delivery delivery;
    if (!m_handOver->take(delivery))
        return;
    // If texture 7 is shown and 7 arrives again in the same size, the wrapper stays and only the
    // extra hold ends.
    const bool reuse = m_texture && int(m_texture->textureId()) == delivery.textureId
        && m_texture->textureSize() == delivery.size;
    if (reuse) {
        emit textureReleased(delivery.textureId); // shown already, under an earlier hold
    } else {
        dropTexture();
        m_texture.reset(wrapTexture(m_window, uint(delivery.textureId), delivery.size));
        setTexture(m_texture.get());
    }
    markDirty(QSGNode::DirtyMaterial);
}

void TFboViewTexture::dropTexture()
{
    if (!m_texture)
        return;
    // Read before the wrapper goes; 0 is the constructor's placeholder, which carries no hold.
    const int name = m_texture->textureId();
    m_texture.reset();
    if (name != 0)
        emit textureReleased(name);
}
