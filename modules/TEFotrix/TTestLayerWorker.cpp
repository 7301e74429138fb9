/*
 * Returns the input buffer as the result of a run and, unlike the clarity and colour re-map
 * workers, logs nothing.
 */
#include "TTestLayerWorker.h"

#include "TLosslessFormat.h"

TTestLayerWorker::TTestLayerWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b)
{
}

QString TTestLayerWorker::doProc(TSFbo& out)
{
    out = inputFbo(decimation(), false, Imagecore::losslessInputFormat);
    return QString();
}

TEBaseWorker* createTTestLayerWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTestLayerWorker(name, a, b);
}
