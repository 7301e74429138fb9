#include "NTXLayerDoubleExposureWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerDoubleExposureWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    io = layer.invertThenColour();
    return QString();
}
