#pragma once

#include "VelarteQuadPass.h"

// Canvas relief lighting of the painting (tex_img, tex_tex, imgSize, texSize, texStength, lightdir).
class TexturizerPass : public VelarteQuadPass
{
public:
    TexturizerPass() : VelarteQuadPass(QStringLiteral("texturizer")) {}
};
