#include "NTXLayerBorderWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerBorderWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    io = layer.colourThenInvert();
    return QString();
}
