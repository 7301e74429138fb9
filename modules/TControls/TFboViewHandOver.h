#pragma once

#include <QMutex>
#include <QSize>

// What crosses between a TFboView (GUI thread, where the provider's
// deliveries arrive queued) and its scene-graph node (render thread, which
// swaps the texture in before each frame). Shared by both, so either may go
// first. Every texture offered carries one hold on the provider: the node
// ends the hold of a texture it drops, the view that of an offer nobody
// took. One mutex, never held while another lock is taken.
class TFboViewHandOver
{
public:
    struct Delivery
    {
        int textureId = 0;
        QSize size;
    };

    // Render thread (GUI blocked): the key the node shows; returns whether it changed.
    bool setKey(uint key);
    uint key() const;

    // A delivery for the node's key; false (nothing stored) for any other
    // key. sizeScaleChanged tells whether size or scale differ from the last
    // delivery's (scales compared fuzzily); scale then holds the one to
    // report: the new one, or the stored one when only the size changed.
    // skipped: the texture of an earlier offer the node never took, or 0.
    bool offer(uint destKey, int textureId, const QSize& size, float& scale, bool& sizeScaleChanged, int& skipped);

    // Render thread: the pending delivery, if any, with a non-zero texture;
    // clears pending. A delivery with texture 0 stays pending.
    bool take(Delivery& delivery);

    // GUI thread, the view going or changing its key: the texture of an
    // offer the node has not taken, which then never will; or 0.
    int withdraw();

private:
    mutable QMutex m_mutex;
    uint m_key = 0;
    bool m_pending = true;
    int m_textureId = 0;
    QSize m_textureSize{0, 0};
    float m_imageScale = 1.f;
};
