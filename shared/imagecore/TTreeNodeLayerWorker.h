#pragma once

#include "ImagecoreExport.h"
#include "TTreeNodeWorker.h"

// The worker of a layer node. Layer classes override doProc; compositing of
// the layer onto the image below (postProc with blend mode, opacity,
// transform and selection) is the core's.
class IMAGECORE_EXPORT TTreeNodeLayerWorker : public TTreeNodeWorker
{
    Q_OBJECT

public:
    TTreeNodeLayerWorker(const QString& className, unsigned a, unsigned b);
    ~TTreeNodeLayerWorker() override;
};
