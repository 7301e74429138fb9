#pragma once

#include "TTreeNodeLayerWorker.h"

// The dust placed over the canvas with its chroma raised fourfold and the colour cast; texture_inverse is only logged. Without a texture io stays and the warning text is returned.
class NTXLayerDirtyDustWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
