#pragma once

#include "ShaderFolderPass.h"

// The Basic Adjustment layer's tones and colours from the image "src" and
// its smoothed copy "src_s" (tonal_adjust.frag).
class TonalAdjustPass : public ShaderFolderPass
{
public:
    TonalAdjustPass()
        : ShaderFolderPass(QStringLiteral(":/adjust/adjust/shaders/"), QStringLiteral("tonal_adjust"))
    {
    }
};
