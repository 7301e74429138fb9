#pragma once

#include "TTreeNodeLayerWorker.h"

// Pulls the image towards a colour away from a centre; with |amount| below
// 0.01 the image passes through untouched.
class NTXLayerVignetteWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
