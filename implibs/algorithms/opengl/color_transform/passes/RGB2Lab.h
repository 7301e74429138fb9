#pragma once

#include "FullScreenQuadPass.h"

// Full-screen pass of the colour-space conversion; one input, sampler src1.
class RGB2Lab : public FullScreenQuadPass
{
public:
    bool initialize() override;
};
