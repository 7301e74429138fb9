/*
 * Leaves the whole render to NTXTextureLayerRender, with the colour-first stage order.
 */
#include "NTXLayerTextureWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerTextureWorker::doProc(TSFbo& io)
{
    return NTXTextureLayerRender::render(*this, io, &NTXTextureLayerRender::colourThenInvert);
}
