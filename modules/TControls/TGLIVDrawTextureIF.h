#pragma once

#include "TDrawTextureBase.h"

// The drawing adapter of a TGLImageView (its QObject parent): the image
// server reaches the view by the adapter's uid and hands textures over here.
class TGLIVDrawTextureIF : public TDrawTextureBase
{
    Q_OBJECT

public:
    explicit TGLIVDrawTextureIF(QObject* parent);

protected slots:
    void drawTexture(uint textureId, QSize textureSize, float scale) override;
};
