#pragma once

#include "TTreeNodeLayerWorker.h"

// Lays procedural grey grain over the image by the overlay formula; grain
// cells are filmgrain_size pixels (at least 1) of the image being rendered.
class NTXLayerFilmGrainWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
