#pragma once

#include "TTreeNodeLayerWorker.h"

// Tone and clarity (TXClarity), then colour (TXTempTintSatVib); a stage whose four values are all below 0.01 in magnitude runs no pass.
class NTXLayerBasicAdjustWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
