#pragma once

#include "TTreeNodeLayerWorker.h"

// Darkens or brightens each image edge with an exponential fall-off and
// draws the changed pixels towards a cast colour, in one pass.
class NTXLayerEdgeExposureWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
