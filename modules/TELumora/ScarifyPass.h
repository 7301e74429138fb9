#pragma once

#include "LumoraQuadPass.h"

// Blends the two-sided flow (inputTexture0) towards the mean of the one-sided
// ones (inputTexture1, inputTexture2) by scarify.
class ScarifyPass : public LumoraQuadPass
{
public:
    ScarifyPass() : LumoraQuadPass(QStringLiteral("scarify")) {}
};
