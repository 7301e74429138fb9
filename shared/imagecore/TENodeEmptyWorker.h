#pragma once

#include "ImagecoreExport.h"
#include "TTreeNodeLayerWorker.h"

// The folder's worker: processes nothing of its own, its output is what its
// children made of the input.
class IMAGECORE_EXPORT TENodeEmptyWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    TENodeEmptyWorker(const QString& className, unsigned a, unsigned b);
    ~TENodeEmptyWorker() override;
};

// A new folder worker; the three values reach TEBaseWorker unchanged.
IMAGECORE_EXPORT TEBaseWorker* createTENodeEmptyWorker(const QString& className, unsigned a, unsigned b);
