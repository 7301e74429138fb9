#include "TNodeRootWithAdjustWorker.h"

TNodeRootWithAdjustWorker::TNodeRootWithAdjustWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}

TNodeRootWithAdjustWorker::~TNodeRootWithAdjustWorker() = default;
