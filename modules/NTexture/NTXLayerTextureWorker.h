#pragma once

#include "TTreeNodeLayerWorker.h"

// The texture placed over the canvas, then recoloured, inverted and given more or less detail, in that order. Without a texture io stays and the warning text is returned.
class NTXLayerTextureWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;
};
