#pragma once

#include "TGLImageViewRender.h"

#include <QQuickFramebufferObject>
#include <QSize>
#include <memory>

class TGLImageViewHandOver;

// The render-thread side of a TGLImageView: takes the handed-over texture in
// synchronize, copies it through the display table in render and reports
// doneDrawing, also when there is nothing to draw, so the server never waits
// on an empty view. render runs while the GUI thread may delete the item, so
// it touches no part of it: it reports through the shared hand-over.
class FboRenderer : public QQuickFramebufferObject::Renderer
{
public:
    FboRenderer();

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override;
    void synchronize(QQuickFramebufferObject* item) override;
    void render() override;

private:
    uint m_pendingTexture = 0;
    QSize m_lastSize{-1, -1};
    std::shared_ptr<TGLImageViewHandOver> m_handOver;
    TGLImageViewRender m_drawer;
};
