#include "TTestLayerWorker.h"

TTestLayerWorker::TTestLayerWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b)
{
}

QString TTestLayerWorker::doProc(TSFbo& out)
{
    out = inputFbo(decimation(), false, GL_R11F_G11F_B10F);
    return QString();
}

TEBaseWorker* createTTestLayerWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTestLayerWorker(name, a, b);
}
