#pragma once

#include "GlAlgosExport.h"
#include "FullScreenQuadPass.h"

// The brute-force bilateral filter pass (sampler src; imgSize, spatialSigma, rangeSigma).
class GLALGOS_EXPORT SimpleBilateralFilter : public FullScreenQuadPass
{
public:
    SimpleBilateralFilter();
    bool initialize() override;
};
