#pragma once

#include "TGLImageViewRender.h"

#include <QQuickFramebufferObject>
#include <QSize>

class TDrawTextureBase;

// The render-thread side of a TGLImageView: takes the handed-over texture in
// synchronize, copies it through the display table in render and reports
// doneDrawing, also when there is nothing to draw, so the server never waits
// on an empty view.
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
    TDrawTextureBase* m_adapter = nullptr;
    TGLImageViewRender m_drawer;
};
