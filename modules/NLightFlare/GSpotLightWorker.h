#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the spot light; its static render draws the light cone.
class GSpotLightWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GSpotLightWorker(unsigned a, unsigned b);

    // "inOut is empty" for an empty buffer; else the placed element drawn.
    QString doProc(TSFbo& inOut) override;

    // Draws a cone from the element centre along its +x axis, half the
    // "innerHalfAngle" and "outerHalfAngle" openings on each side, falling
    // off by "angleFallOffPowerVal" between them and radially by "kl" / "kq"
    // to 0 at 0.9 of the half size, in the flat tint, into a new opaque-black
    // buffer of inOut's size: reduced to 1,000,000 visible pixels, resampled
    // back; no softening, no rainbow, display values. Logs the quad.
    // "inOut is empty" for an empty buffer, else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
