#pragma once

#include "GlAlgosExport.h"
#include "FullScreenQuadPass.h"

// Reads the filtered image back from the bilateral grid (samplers quotientgrid, src1).
class GLALGOS_EXPORT Slice2 : public FullScreenQuadPass
{
public:
    Slice2();
    bool initialize() override;
};
