#pragma once

#include "VelarteQuadPass.h"

// Textured copy with alpha 1 (tex_img, offset, scale).
class RenderTexturePass : public VelarteQuadPass
{
public:
    RenderTexturePass() : VelarteQuadPass(QStringLiteral("renderimage")) {}
};
