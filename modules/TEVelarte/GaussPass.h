#pragma once

#include "VelarteQuadPass.h"

// 15-tap Gaussian of sigma 2.5 px along one axis (tex_img, imgSize, pass 0 vertical / 1 horizontal).
class GaussPass : public VelarteQuadPass
{
public:
    GaussPass() : VelarteQuadPass(QStringLiteral("gauss")) {}
};
