#pragma once

class TGLImageView;
class TGLIVDrawTextureIF;

// What a TGLImageView shares with its renderer: the view's drawing adapter,
// owned here. The renderer outlives a deleted view until the scene graph's
// next sync and may still be drawing the server's texture it took, so the
// adapter stays registered, holding what the server handed to it, until the
// last of the two goes; it is then deleted on its own (GUI) thread, and only
// then does the server free those textures.
class TGLImageViewHandOver
{
public:
    explicit TGLImageViewHandOver(TGLImageView* view);
    ~TGLImageViewHandOver();

    TGLImageViewHandOver(const TGLImageViewHandOver&) = delete;
    TGLImageViewHandOver& operator=(const TGLImageViewHandOver&) = delete;

    TGLIVDrawTextureIF* adapter() const { return m_adapter; }

    // GUI thread, the view going: deliveries no longer reach it.
    void detach();
    // Any thread: reports doneDrawing if a texture is pending.
    void reportDone();

private:
    TGLIVDrawTextureIF* m_adapter;
};
