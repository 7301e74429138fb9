#include "NTXLayerTextureWorker.h"

#include "NTXTextureLayerRender.h"

#include <QDebug>

QString NTXLayerTextureWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    TSFbo image = layer.place();
    if (NTXTextureLayerRender::colourRuns(layer.sat, layer.castStrength)) {
        qDebug() << "tempTSFbo1 size:" << image.size();
        image = NTXTextureLayerRender::colour(image, layer.sat, layer.castHue, layer.castStrength);
    }
    if (layer.textureInverse > 0.f)
        image = NTXTextureLayerRender::invert(image);
    if (NTXTextureLayerRender::detailRuns(layer.grungy))
        image = NTXTextureLayerRender::detail(image, layer.grungy);
    io = image;
    return QString();
}
