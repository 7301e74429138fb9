#pragma once

#include "TTreeNodeLayerWorker.h"

// Reduces every channel to posterize_depth levels (at least 2) after a
// Gaussian pre-blur that weakens as posterize_details grows.
class NTXLayerPosterizeWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
