#pragma once

#include "VelarteQuadPass.h"

// Separable Gaussian of sigma radius along x or y (img, imageSize, radius, isVertical).
class SepGaussPass : public VelarteQuadPass
{
public:
    SepGaussPass() : VelarteQuadPass(QStringLiteral("sepgauss")) {}
};
