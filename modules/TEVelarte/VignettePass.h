#pragma once

#include "VelarteQuadPass.h"

// Vignette towards a colour (inputTexture0, center, vpower, amin, amax, amount, selectedColor).
class VignettePass : public VelarteQuadPass
{
public:
    VignettePass() : VelarteQuadPass(QStringLiteral("vignette")) {}
};
