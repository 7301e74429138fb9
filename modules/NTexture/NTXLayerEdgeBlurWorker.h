#pragma once

#include "TTreeNodeLayerWorker.h"

// Blurs outside a rotated focus ellipse, in two one-axis passes, with a
// smooth ramp of sigma between an inner and an outer ellipse.
class NTXLayerEdgeBlurWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
