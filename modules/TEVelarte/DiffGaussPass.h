#pragma once

#include "VelarteQuadPass.h"

// Difference of two Gaussians as a line image (imgE finer, imgR coarser).
class DiffGaussPass : public VelarteQuadPass
{
public:
    DiffGaussPass() : VelarteQuadPass(QStringLiteral("diffgauss")) {}
};
