/*
 * Returns the input as the result and logs color1 and color2 on one line, so changing either
 * parameter alters the log but not the processed image. The empty message returned reports
 * success.
 */
#include "TColorReMapWorker.h"

#include "TLosslessFormat.h"

#include <QDebug>

TColorReMapWorker::TColorReMapWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b)
{
}

QString TColorReMapWorker::doProc(TSFbo& out)
{
    const TSFbo in = inputFbo(decimation(), false, Imagecore::losslessInputFormat);
    qDebug() << "TColorReMapWorker::doProc() -" << paramValue<float>(QStringLiteral("color1"))
             << paramValue<float>(QStringLiteral("color2"));
    out = in;
    return QString();
}

TEBaseWorker* createTColorReMapWorker(const QString& name, unsigned a, unsigned b)
{
    return new TColorReMapWorker(name, a, b);
}
