/*
 * Carries out the clarity stub's run: doProc() fetches the input, logs the three parameters and
 * returns that input, so blur and the texture URLs leave the pixels unchanged.
 */
#include "TClarityWorker.h"

#include "TLosslessFormat.h"

#include <QDebug>
#include <QUrl>

TClarityWorker::TClarityWorker(const QString& name, unsigned a, unsigned b)
    : TEffectMaskWorker(name, a, b)
{
}

QString TClarityWorker::doProc(TSFbo& out)
{
    const TSFbo in = inputFbo(decimation(), false, Imagecore::losslessInputFormat);
    qDebug() << "TClarityWorker::doProc() -" << paramValue<float>(QStringLiteral("blur"));
    qDebug() << "TClarityWorker::doProc() - texture1:" << paramValue<QUrl>(QStringLiteral("myTexture1"));
    qDebug() << "TClarityWorker::doProc() - texture2:" << paramValue<QUrl>(QStringLiteral("myTexture2"));
    out = in;
    // An empty message reports success, as in the export worker.
    return QString();
}

TEBaseWorker* createTClarityWorker(const QString& name, unsigned a, unsigned b)
{
    return new TClarityWorker(name, a, b);
}
