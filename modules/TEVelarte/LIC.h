#pragma once

#include "VelarteQuadPass.h"

// Line integral convolution: smears imnoise along the flow of tfm (sigma, imgSize).
class LIC : public VelarteQuadPass
{
public:
    LIC() : VelarteQuadPass(QStringLiteral("lic")) {}
};
