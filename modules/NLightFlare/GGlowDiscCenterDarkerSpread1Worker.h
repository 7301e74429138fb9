#pragma once

#include "GLightFlareScatterWorker.h"

// Glow disc spread: darker-centre discs along the ray of its "Ray Group",
// summed in an 11/10-bit scratch image; opaque black under any other parent.
class GGlowDiscCenterDarkerSpread1Worker : public GLightFlareScatterWorker
{
    Q_OBJECT

public:
    GGlowDiscCenterDarkerSpread1Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
