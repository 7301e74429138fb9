#pragma once

#include "GLightFlareScatterWorker.h"

// Polygon spread: the glow disc spread with darker-centre hexagons, summed
// as the polygon renderer draws them (not linearised).
class GPolygonEleCenterDarkerSpread1Worker : public GLightFlareScatterWorker
{
    Q_OBJECT

public:
    GPolygonEleCenterDarkerSpread1Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;
};
