#pragma once

#include <QMutex>

class TDrawTextureBase;

// What a TGLImageView shares with its renderer: the view's drawing adapter.
// The renderer renders (beforeRendering) while the GUI thread runs and may
// delete the view, so it reaches the adapter only through here; the view
// detaches before its adapter goes. Shared by both, so either may go first.
// The mutex is held while the report takes the registry's lock, never the
// other way round.
class TGLImageViewHandOver
{
public:
    explicit TGLImageViewHandOver(TDrawTextureBase* adapter);

    // GUI thread, the view going: no report reaches the adapter after this.
    void detach();
    // Any thread: reports doneDrawing if the view is there and a texture is pending.
    void reportDone();

private:
    QMutex m_mutex;
    TDrawTextureBase* m_adapter;
};
