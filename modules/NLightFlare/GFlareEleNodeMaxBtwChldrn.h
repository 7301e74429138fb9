#pragma once

#include "GLightFlareElement.h"
#include "NLFFactories.h"

// Developer node that keeps, per pixel, the brightest of its children's
// images, scaled by "brightnessToSprite", blurred by "gaussianSigmaRelative"
// and added onto the image beneath. It places none of its children.
class GFlareEleNodeMaxBtwChldrn : public GLightFlareElement
{
    Q_OBJECT

public:
    explicit GFlareEleNodeMaxBtwChldrn(TImproc* parent = nullptr, unsigned id = 0);

    TImprocWorker* createImproc() override;
};

NLF_DECLARE_FACTORIES(GFlareEleNodeMaxBtwChldrn)
