/*
 * Passes each delivered texture on to the view, until detach() clears the pointer.
 */
#include "TGLIVDrawTextureIF.h"

#include "TGLImageView.h"

TGLIVDrawTextureIF::TGLIVDrawTextureIF(TGLImageView* view)
    : m_view(view)
{
}

void TGLIVDrawTextureIF::drawTexture(uint textureId, QSize textureSize, float scale)
{
    if (m_view)
        m_view->drawTexture(textureId, textureSize, scale);
}
