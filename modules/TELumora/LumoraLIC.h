#pragma once

#include "LumoraQuadPass.h"

// Line integral convolution of the image (inputTexture1) along the tangent
// field (inputTexture0) over an arc of 2 sigma each way (sigma, imgSize).
class LumoraLIC : public LumoraQuadPass
{
public:
    LumoraLIC() : LumoraQuadPass(QStringLiteral("lumoralic")) {}
};
