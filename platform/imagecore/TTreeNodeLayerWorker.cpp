#include "TTreeNodeLayerWorker.h"

TTreeNodeLayerWorker::TTreeNodeLayerWorker(const QString& className, unsigned a, unsigned b)
    : TTreeNodeWorker(className, a, b)
{
}

TTreeNodeLayerWorker::~TTreeNodeLayerWorker() = default;
