#pragma once

#include "VelarteQuadPass.h"

// sRGB to CIE L*a*b* scaled into [0, 1] (tex_img).
class RGB2LabPass : public VelarteQuadPass
{
public:
    RGB2LabPass() : VelarteQuadPass(QStringLiteral("rgb2lab")) {}
};
