#pragma once

#include "FullScreenQuadPass.h"

// The brute-force bilateral filter pass (sampler src; imgSize, spatialSigma, rangeSigma).
class SimpleBilateralFilter : public FullScreenQuadPass
{
public:
    SimpleBilateralFilter();
    bool initialize() override;
};
