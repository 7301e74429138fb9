#pragma once

#include "VelarteQuadPass.h"

// Bilateral filter across (pass 0) or along (pass 1) the flow (img, tfm, img_size, sigma_d, sigma_r).
class FlowBilateralPass : public VelarteQuadPass
{
public:
    FlowBilateralPass() : VelarteQuadPass(QStringLiteral("flowbilateral")) {}
};
