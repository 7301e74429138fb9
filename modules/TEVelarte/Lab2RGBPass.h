#pragma once

#include "VelarteQuadPass.h"

// Scaled CIE L*a*b* back to sRGB (tex_img).
class Lab2RGBPass : public VelarteQuadPass
{
public:
    Lab2RGBPass() : VelarteQuadPass(QStringLiteral("lab2rgb")) {}
};
