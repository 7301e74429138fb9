#pragma once

#include "LumoraFlowPass.h"

// Gaussian line average over the half-line ahead of the pixel (inputTexture0,
// radius, diffusion, currdirection, imageSize).
class GLFastFlowB : public LumoraFlowPass
{
public:
    GLFastFlowB() : LumoraFlowPass(QStringLiteral("fastflowb")) {}
};
