#include "NTXLayerDirtyDustWorker.h"

#include "NTXTextureLayerRender.h"

#include <QDebug>

QString NTXLayerDirtyDustWorker::doProc(TSFbo& io)
{
    const NTXTextureLayerRender layer(*this, io);
    if (!layer.textureLoaded())
        return layer.missingTexture();
    qDebug() << "NTXLayerDirtyDustWorker::doProc():set texture_inverse to: " << layer.textureInverse;
    // Saturation 1: every chroma raised fourfold (up to full) before the cast.
    io = NTXTextureLayerRender::colour(layer.place(), 1.f, layer.castHue, layer.castStrength);
    return QString();
}
