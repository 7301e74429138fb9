#pragma once

#include "VelarteQuadPass.h"

// Tangent flow map from the smoothed structure tensor (img): (tangent, sqrt of
// the larger eigenvalue, gradient magnitude).
class TFMPass : public VelarteQuadPass
{
public:
    TFMPass() : VelarteQuadPass(QStringLiteral("tfm")) {}
};
