#pragma once

#include "TTreeNodeLayerWorker.h"

// One pass of testbc.frag: rgb = (rgb - 0.5) * k + brightness + 0.5, with
// k = contrast + 1 below 0 and 5 * contrast + 1 from 0 on; no clamping.
class NBrightnessContrastWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;

    static float contrastFactor(float contrast);
};
