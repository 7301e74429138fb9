/*
 * Delegates to the shared texture render, passing the colour step as a function.
 */
#include "NTXLayerBorderWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerBorderWorker::doProc(TSFbo& io)
{
    return NTXTextureLayerRender::render(*this, io, &NTXTextureLayerRender::colourThenInvert);
}
