#pragma once

#include "ImagecoreExport.h"
#include "TUid.h"

#include <QObject>
#include <QSize>
#include <atomic>

// Base of a view's drawing adapter: the image server draws into the view whose
// adapter carries the uid it was given (an effect's previewer uids).
//
// One hand-over, across the server, the adapter's (GUI) and the render thread:
// - The server draws a copy of the image into a texture of its own, finishes it
//   (glFinish) and calls drawTexture queued, on the adapter's thread. It never
//   waits for a view: while the view holds a texture only the newest further
//   image waits behind it (a waiting image that is superseded is freed).
// - m_drawPending turns true just before drawTexture runs and false at the
//   view's doneDrawing; then the waiting image, if any, is handed over.
// - The texture lives until doneDrawing and one round longer (until the next
//   doneDrawing of the view): a renderer may report done before the render pass
//   that samples what it took.
// - A destroyed adapter releases everything of its view. Textures are always
//   freed on the server thread; a stopped server takes them all with it.
class IMAGECORE_EXPORT TDrawTextureBase : public QObject
{
    Q_OBJECT

public:
    explicit TDrawTextureBase(QObject* parent = nullptr);
    ~TDrawTextureBase() override;

    uint uid() const { return m_uid.uid(); }

    // The view has finished with the texture it was given. Any thread (render
    // or GUI); does nothing while nothing is pending.
    void doneDrawing();

    // The number effects and nodes address the view by.
    const TUid m_uid;
    // True while the server waits for the view to finish with a texture.
    // Views read it; only the core writes it.
    std::atomic<bool> m_drawPending{false};

public slots:
    // Runs on the adapter's thread. textureId is a 2D texture of the shared
    // context group with image row 0 at v = 0; scale is relative to the full image.
    virtual void drawTexture(uint textureId, QSize textureSize, float scale) = 0;
};
