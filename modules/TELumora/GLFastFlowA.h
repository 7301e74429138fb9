#pragma once

#include "LumoraFlowPass.h"

// Gaussian line average over the half-line behind the pixel (inputTexture0,
// radius, diffusion, currdirection, imageSize).
class GLFastFlowA : public LumoraFlowPass
{
public:
    GLFastFlowA() : LumoraFlowPass(QStringLiteral("fastflowa")) {}
};
