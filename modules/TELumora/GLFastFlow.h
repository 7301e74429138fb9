#pragma once

#include "LumoraFlowPass.h"

// Gaussian line average through the pixel along direction currentdirection
// (inputTexture0, radius, diffusion, currentdirection, imageSize), both sides.
class GLFastFlow : public LumoraFlowPass
{
public:
    GLFastFlow() : LumoraFlowPass(QStringLiteral("fastflow")) {}
};
