#pragma once

#include "LumoraQuadPass.h"

// Adds the detail of the image (inputTexture0) against its smoothed copy
// (inputTexture1) back, scaled by strength (flag below 0) or through the power
// curve |d|^strength.
class BLSharpenPass : public LumoraQuadPass
{
public:
    BLSharpenPass() : LumoraQuadPass(QStringLiteral("blsharpen")) {}
};
