/*
 * Passes the effect's input on as the worker's result without drawing anything, and provides the
 * factory function that creates such a worker.
 */
#include "TApplyHistoryWorker.h"

TApplyHistoryWorker::TApplyHistoryWorker(const QString& name, unsigned a, unsigned b)
    : TEffectWorker(name, a, b)
{
}

TApplyHistoryWorker::~TApplyHistoryWorker() = default;

QString TApplyHistoryWorker::doProc(TSFbo& out)
{
    out = inputFbo(decimation(), false, GL_R11F_G11F_B10F);
    return QString();
}

TEBaseWorker* createTApplyHistoryWorker(const QString& name, unsigned a, unsigned b)
{
    return new TApplyHistoryWorker(name, a, b);
}
