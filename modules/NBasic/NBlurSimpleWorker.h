#pragma once

#include "TTreeNodeLayerWorker.h"

#include <string>

// Hands the layer's image through the core's look-up-table test pass. Also
// offers a PNG dump of a GPU image for diagnostics, used by nothing else.
class NBlurSimpleWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    using TTreeNodeLayerWorker::TTreeNodeLayerWorker;

    QString doProc(TSFbo& io) override;

    // Writes image (RGBA16F/32F, RGB16F/32F, R11F_G11F_B10F, RGB10_A2, R16F,
    // R32F) to path as a PNG, values times 255 saturated to 8 bits; three
    // channels get an opaque alpha, one is repeated as grey. Any other format
    // is logged and writes nothing. Needs the image's context current.
    static void writeImageOfTSFbo(TSFbo& image, std::string path);
};
