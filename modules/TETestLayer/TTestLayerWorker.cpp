/*
 * Runs the layer without touching pixels: doProc fetches the input buffer at the run's decimation,
 * logs both parameters and assigns that same buffer to the output.
 */
#include "TTestLayerWorker.h"

#include <QDebug>

TTestLayerWorker::TTestLayerWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

QString TTestLayerWorker::doProc(TSFbo& out)
{
    const TSFbo in = inputFbo(decimation());
    qDebug() << "TTestLayerWorker::doProc() -" << paramValue<float>(QStringLiteral("color1"))
             << paramValue<float>(QStringLiteral("color2"));
    out = in;
    return QString();
}

TEBaseWorker* createWorker(const QString& name, unsigned a, unsigned b)
{
    return new TTestLayerWorker(name, a, b);
}
