#pragma once

#include "FullScreenQuadPass.h"

// Reads the filtered image back from the bilateral grid (samplers quotientgrid, src1).
class Slice2 : public FullScreenQuadPass
{
public:
    Slice2();
    bool initialize() override;
};
