#pragma once

#include "TTreeNodeLayerWorker.h"

// The frame stretched over the canvas, recoloured before it is inverted, then given more or less detail. Without a texture io stays and the warning text is returned.
class NTXLayerBorderWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
