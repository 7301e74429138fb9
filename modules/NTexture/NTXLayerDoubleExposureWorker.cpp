/*
 * Delegates to the shared texture render, passing the colour step as a function.
 */
#include "NTXLayerDoubleExposureWorker.h"

#include "NTXTextureLayerRender.h"

QString NTXLayerDoubleExposureWorker::doProc(TSFbo& io)
{
    return NTXTextureLayerRender::render(*this, io, &NTXTextureLayerRender::invertThenColour);
}
