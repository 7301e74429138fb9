#pragma once

#include "TTreeNodeLayerWorker.h"

// Tints highlights and shadows with two hues at the pixel's luma; with both
// saturations below 0.01 the image passes through untouched.
class NTXLayerDualToneWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
