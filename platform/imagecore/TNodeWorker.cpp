#include "TNodeWorker.h"

TNodeWorker::TNodeWorker(unsigned a, unsigned b)
    : TImprocWorker(a, b)
{
}

TNodeWorker::~TNodeWorker() = default;

QString TNodeWorker::doProc(TSFbo& buffer)
{
    Q_UNUSED(buffer);
    return QString();
}

bool TNodeWorker::needFullInput() const
{
    return false;
}
