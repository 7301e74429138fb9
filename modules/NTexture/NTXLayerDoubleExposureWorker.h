#pragma once

#include "TTreeNodeLayerWorker.h"

// The second picture placed over the canvas, inverted before it is recoloured. Without a picture io stays and the warning text is returned.
class NTXLayerDoubleExposureWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
