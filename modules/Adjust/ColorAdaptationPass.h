#pragma once

#include "ShaderFolderPass.h"

// Multiplies the colour of "src" by "adaptationMatrix" (alpha kept).
class ColorAdaptationPass : public ShaderFolderPass
{
public:
    ColorAdaptationPass()
        : ShaderFolderPass(QStringLiteral(":/adjust/adjust/shaders/"), QStringLiteral("color_adaptation"))
    {
    }
};
