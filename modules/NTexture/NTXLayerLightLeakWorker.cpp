/*
 * Leaves the whole render to NTXTextureLayerRender, with the invert-first stage order.
 */
#include "NTXLayerLightLeakWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerLightLeakWorker::doProc(TSFbo& io)
{
    return NTXTextureLayerRender::render(*this, io, &NTXTextureLayerRender::invertThenColour);
}
