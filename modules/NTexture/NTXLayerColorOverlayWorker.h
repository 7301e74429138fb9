#pragma once

#include "TTreeNodeLayerWorker.h"

// Fills the layer image with the colour (alpha 1); the input is not read.
class NTXLayerColorOverlayWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
