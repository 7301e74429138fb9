#pragma once

#include "VelarteQuadPass.h"

// Detail-preserving tone adjustment (src, src_s, exposure, contrast, highlight, shadow).
class BasicAdjustPass : public VelarteQuadPass
{
public:
    BasicAdjustPass() : VelarteQuadPass(QStringLiteral("basicadjust")) {}
};
