#include "NTXLayerDoubleExposureWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerDoubleExposureWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    TSFbo image = layer.place();
    if (layer.textureInverse > 0.f)
        image = NTXTextureLayerRender::invert(image);
    if (NTXTextureLayerRender::colourRuns(layer.sat, layer.castStrength))
        image = NTXTextureLayerRender::colour(image, layer.sat, layer.castHue, layer.castStrength);
    io = image;
    return QString();
}
