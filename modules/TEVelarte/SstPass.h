#pragma once

#include "VelarteQuadPass.h"

// Structure tensor of the colour image (tex_img, imgSize): (E, G, F, Gx of red).
class SstPass : public VelarteQuadPass
{
public:
    SstPass() : VelarteQuadPass(QStringLiteral("sst")) {}
};
