#pragma once

#include "TTreeNodeLayerWorker.h"

// Mixes a Gaussian-blurred copy into the image by each pixel's brightness, then
// blurs the whole a little (diffusion_blur); radii follow the image size.
class NTXLayerDiffusionWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
