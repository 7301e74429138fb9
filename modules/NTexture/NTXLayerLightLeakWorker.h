#pragma once

#include "TTreeNodeLayerWorker.h"

// The light leak placed over the canvas, inverted before it is recoloured. Without a texture io stays and the warning text is returned.
class NTXLayerLightLeakWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
