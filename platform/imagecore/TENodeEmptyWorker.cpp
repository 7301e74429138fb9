/*
 * Passes its arguments straight on to TTreeNodeLayerWorker and adds no processing; the create
 * function returns a new worker.
 */
#include "TENodeEmptyWorker.h"

TENodeEmptyWorker::TENodeEmptyWorker(const QString& className, unsigned a, unsigned b)
    : TTreeNodeLayerWorker(className, a, b)
{
}

TENodeEmptyWorker::~TENodeEmptyWorker() = default;

TEBaseWorker* createTENodeEmptyWorker(const QString& className, unsigned a, unsigned b)
{
    return new TENodeEmptyWorker(className, a, b);
}
