/*
 * Turns nodeUid, fboId and tag into a provider key and keeps one request registered under it. A
 * texture announced for that key is held, put into the hand-over and picked up by the scene graph
 * node before a frame is drawn. Each hold taken here must be ended once, either by this view or,
 * after the node took the texture, by the node.
 */
#include "TFboView.h"

#include "TFboViewHandOver.h"
#include "TFboViewProvider.h"
#include "TFboViewTexture.h"
#include "TImpServerThread.h"

#include <QQuickWindow>
#include <cmath>

TFboView::TFboView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_handOver(std::make_shared<TFboViewHandOver>())
{
    setFlag(ItemHasContents, true);
}

TFboView::~TFboView()
{
    // Null when the server was restarted or stopped since the request; then there is nothing to
    // release or remove.
    TFboViewProvider* provider = registeredProvider();
    releaseUntaken(provider);
    if (provider && m_key != 0)
        provider->removeReq(m_key);
}

void TFboView::releaseUntaken(TFboViewProvider* provider)
{
    // The offer is withdrawn even without a provider, so the node can no longer take it.
    if (const int untaken = m_handOver->withdraw(); untaken != 0 && provider)
        provider->releaseTexture(untaken);
}

void TFboView::setNodeUid(int nodeUid)
{
    if (nodeUid == m_nodeUid)
        return;
    m_nodeUid = nodeUid;
    emit nodeUidChanged(nodeUid);
    // A uid of 0 leaves the current key and request in place; fboId and tag set meanwhile are
    // stored and enter the key with the next non-zero uid.
    if (nodeUid != 0)
        updateKey();
}

void TFboView::setFboId(const QString& fboId)
{
    if (fboId == m_fboId)
        return;
    m_fboId = fboId;
    emit fboIdChanged(fboId);
    if (m_nodeUid != 0)
        updateKey();
}

void TFboView::setTag(const QString& tag)
{
    if (tag == m_tag)
        return;
    m_tag = tag;
    emit tagChanged(tag);
    if (m_nodeUid != 0)
        updateKey();
}

void TFboView::setDesiredSize(const QSize& desiredSize)
{
    // Travels with the next request, i.e. the next key change.
    if (desiredSize == m_desiredSize)
        return;
    m_desiredSize = desiredSize;
    emit desiredSizeChanged(desiredSize);
}

void TFboView::updateKey()
{
    const uint key = TFboViewProvider::key(m_tag, m_nodeUid, m_fboId);
    if (key == m_key)
        return;
    TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
    if (!provider)
        return; // the placeholder stays until a later change finds a server
    // The old request is removed only from the provider that received it; a new provider does not
    // know the old key.
    if (m_key != 0 && registeredProvider() == provider) {
        releaseUntaken(provider);
        provider->removeReq(m_key);
    }
    // Connected before insertReq, so that an announcement made by the server thread right after
    // the request is not lost.
    connectProvider(provider);
    m_key = key;
    provider->insertReq(key, m_desiredSize);
    // Brings on updatePaintNode, which passes the new key to the node and asks for the texture.
    update();
}

void TFboView::connectProvider(TFboViewProvider* provider)
{
    if (provider == m_provider && m_textureReady)
        return;
    disconnect(m_textureReady);
    disconnect(m_requestTexture);
    disconnect(m_texturesFreed);
    m_provider = provider;
    m_textureReady = connect(provider, &TFboViewProvider::textureReady, this, &TFboView::newTexture, Qt::QueuedConnection);
    m_requestTexture = connect(this, &TFboView::requestTexture, provider, &TFboViewProvider::emitTexture, Qt::QueuedConnection);
    m_texturesFreed = connect(provider, &TFboViewProvider::texturesFreed, this, &TFboView::flushWindow, Qt::QueuedConnection);
}

TFboViewProvider* TFboView::registeredProvider() const
{
    TFboViewProvider* provider = TImpServerThread::m_fboViewProvider_p;
    // The connection drops when its provider goes, so a new provider at the
    // old address is not taken for the old one.
    return provider && provider == m_provider && m_textureReady ? provider : nullptr;
}

void TFboView::newTexture(uint destKey, int id, QSize size, float imageScale)
{
    TFboViewProvider* provider = registeredProvider();
    // The order of the tests matters: holdTexture runs only for the view's own key, so an
    // announcement meant for another view leaves no hold behind.
    if (!provider || destKey != m_key || !provider->holdTexture(destKey, id))
        return; // not ours, or already replaced and freed
    bool sizeScaleChanged = false;
    int skipped = 0;
    // Refused while the hand-over still has another key, as between updateKey and the next
    // updatePaintNode. The hold just taken is given back, and the node's new key leads to a fresh
    // requestTexture.
    if (!m_handOver->offer(destKey, id, size, imageScale, sizeScaleChanged, skipped)) {
        provider->releaseTexture(id);
        return;
    }
    // If texture 5 still waits when 7 arrives, 5 comes back as skipped and its hold ends here.
    if (skipped != 0)
        provider->releaseTexture(skipped);
    if (sizeScaleChanged)
        setImageSizeScale(size, imageScale);
    // A new frame is enough, without an update of the item: prepareNode runs on the window's
    // beforeRendering.
    if (window())
        window()->update();
}

void TFboView::flushWindow()
{
    if (window())
        window()->update();
}

QSGNode* TFboView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<TFboViewTexture*>(oldNode);
    if (!node) {
        node = new TFboViewTexture(window(), m_handOver);
        node->setKey(m_key);
        // Direct, so that prepareNode runs on the thread that renders, before the frame is drawn.
        connect(window(), &QQuickWindow::beforeRendering, node, &TFboViewTexture::prepareNode, Qt::DirectConnection);
        // Sent for a new node whatever setKey returned, since offers made before the hand-over had
        // the key were refused.
        emit requestTexture(m_key);
    } else if (node->setKey(m_key)) {
        emit requestTexture(m_key);
    }
    // Read while the GUI thread, which sets the pointer, is blocked.
    node->setProvider(TImpServerThread::m_fboViewProvider_p);
    node->setRect(boundingRect());
    return node;
}

void TFboView::setImageSizeScale(QSize size, float scale)
{
    if (std::lround(implicitWidth()) != size.width())
        setImplicitWidth(size.width());
    if (std::lround(implicitHeight()) != size.height())
        setImplicitHeight(size.height());
    if (!qFuzzyCompare(scale, m_imageScale)) {
        m_imageScale = scale;
        emit imageScaleChanged(scale);
    }
}
