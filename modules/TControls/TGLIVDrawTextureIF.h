#pragma once

#include "TDrawTextureBase.h"

class TGLImageView;

// The drawing adapter of a TGLImageView: the image server reaches the view by
// the adapter's uid and hands textures over here. Lives on the GUI thread and
// may outlive its view (see TGLImageViewHandOver); a detached adapter takes
// deliveries without passing them on.
class TGLIVDrawTextureIF : public TDrawTextureBase
{
    Q_OBJECT

public:
    explicit TGLIVDrawTextureIF(TGLImageView* view);

    // GUI thread, the view going.
    void detach() { m_view = nullptr; }

protected slots:
    void drawTexture(uint textureId, QSize textureSize, float scale) override;

private:
    TGLImageView* m_view;
};
