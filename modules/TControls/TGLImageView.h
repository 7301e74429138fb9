#pragma once

#include <QQuickFramebufferObject>
#include <QSize>
#include <memory>

class QScreen;
class TGLImageViewHandOver;

// The item the image server draws into, addressed by uid (an effect's
// previewer uid). A texture handed over through the adapter is copied on the
// render thread through the display colour look-up table into the item's
// frame buffer (FboRenderer), which then reports doneDrawing. The item takes
// the texture's pixel size as its implicit and actual size; the frame buffer
// does not follow later geometry changes made by QML.
//
// The texture id and the look-up flag cross to the render thread only in
// FboRenderer::synchronize, while the GUI thread is blocked. The renderer
// renders while the GUI thread may delete the view: it reports done through
// the shared hand-over, which keeps the adapter, and with it the server's
// textures, until the renderer is gone too.
class TGLImageView : public QQuickFramebufferObject
{
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid CONSTANT)
    Q_PROPERTY(float imageScale READ imageScale NOTIFY imageScaleChanged)

public:
    explicit TGLImageView(QQuickItem* parent = nullptr);
    ~TGLImageView() override;

    uint uid() const;
    float imageScale() const { return m_imageScale; }

    Renderer* createRenderer() const override;

    // Called by the adapter (GUI thread).
    void drawTexture(uint textureId, QSize textureSize, float scale);

    // The shared display table must be rebuilt before the next draw.
    static bool m_bNeedUpdateLut;

signals:
    void imageScaleChanged(float imageScale);

public slots:
    void clear();
    void setLutTextureDirty();
    void initialize();
    void screenChange(QScreen* screen);

private:
    friend class FboRenderer;

    uint m_textureId = 0; // handed over, not yet taken by the renderer
    QSize m_textureSize{-1, -1};
    float m_imageScale = 1.f;
    std::shared_ptr<TGLImageViewHandOver> m_handOver; // shared with the renderer
};
