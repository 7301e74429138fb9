#pragma once

#include "ImagecoreExport.h"
#include "TNodeWorker.h"

// The worker of the older framework's root node (TNodeRootWithAdjust).
class IMAGECORE_EXPORT TNodeRootWithAdjustWorker : public TNodeWorker
{
    Q_OBJECT

public:
    TNodeRootWithAdjustWorker(unsigned a, unsigned b);
    ~TNodeRootWithAdjustWorker() override;
};
