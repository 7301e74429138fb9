#pragma once

#include "TFboViewHandOver.h"

#include <QObject>
#include <QSGSimpleTextureNode>
#include <memory>

class QQuickWindow;
class QSGTexture;
class TFboViewProvider;

// The scene-graph node of a TFboView. Lives on the render thread and is
// deleted there by the scene graph. Before each frame (beforeRendering,
// direct) it swaps in the texture the view's hand-over holds; the hold of
// every texture it takes ends by textureReleased (queued to the provider)
// once it no longer shows it, also when the node itself goes.
class TFboViewTexture : public QObject, public QSGSimpleTextureNode
{
    Q_OBJECT

public:
    TFboViewTexture(QQuickWindow* window, std::shared_ptr<TFboViewHandOver> handOver);
    ~TFboViewTexture() override;

    // Render thread (GUI blocked); returns whether the key changed.
    bool setKey(uint key);
    // Render thread (GUI blocked): where dropped textures are reported; the
    // running server's provider or null.
    void setProvider(TFboViewProvider* provider);

signals:
    void textureReleased(int textureId);

public slots:
    void prepareNode();

private:
    void dropTexture();

    std::shared_ptr<TFboViewHandOver> m_handOver;
    QQuickWindow* m_window;
    std::unique_ptr<QSGTexture> m_texture;
    TFboViewProvider* m_provider = nullptr;
    QMetaObject::Connection m_released;
};
