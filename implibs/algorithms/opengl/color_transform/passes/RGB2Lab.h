#pragma once

#include "GlAlgosExport.h"
#include "FullScreenQuadPass.h"

// Full-screen pass of the colour-space conversion; one input, sampler src1.
class GLALGOS_EXPORT RGB2Lab : public FullScreenQuadPass
{
public:
    bool initialize() override;
};
