#pragma once

#include "LumoraQuadPass.h"

// Thresholded unsharp mask of the detail image (inputTexture0) over its blurred
// base (inputTexture1) inside a coverage area, with contrast, brightness,
// saturation and edge-colour shaping.
class LumoraSharpenPass : public LumoraQuadPass
{
public:
    LumoraSharpenPass() : LumoraQuadPass(QStringLiteral("lumorasharpen")) {}
};
