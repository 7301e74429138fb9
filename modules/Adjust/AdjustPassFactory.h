#pragma once

#include "RenderPassFactory.h"

// The Basic Adjustment layer's passes: "ColorAdaptation" and "TonalAdjust"
// (exact case), each initialised. Any other key logs "no such pass" and
// gives null.
class AdjustPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
