#include "TGLIVDrawTextureIF.h"

#include "TGLImageView.h"

TGLIVDrawTextureIF::TGLIVDrawTextureIF(QObject* parent)
    : TDrawTextureBase(parent)
{
}

void TGLIVDrawTextureIF::drawTexture(uint textureId, QSize textureSize, float scale)
{
    if (auto* view = qobject_cast<TGLImageView*>(parent()))
        view->drawTexture(textureId, textureSize, scale);
}
