#include "NTXLayerTextureWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerTextureWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    io = layer.colourThenInvert();
    return QString();
}
