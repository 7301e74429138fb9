#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the developer star burst; its static render draws every star
// burst of this library (and whatever else hands it a star-burst map).
class GStarBurst12Worker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GStarBurst12Worker(unsigned a, unsigned b);

    // "inOut is empty" for an empty buffer; else the placed element drawn.
    QString doProc(TSFbo& inOut) override;

    // Draws the star of map (its parameters with the placement laid over
    // them) into a new opaque-black buffer of inOut's size, in linear values,
    // which replaces inOut: one ray pass per sub-ray set combined by maximum,
    // blurred and linearised, then the polygon halo (three primary rays or
    // more) drawn, blurred and linearised on its own and added. Large
    // elements are drawn reduced to 1,000,000 visible pixels. Counts round to
    // whole numbers and are held to 20; below 1 nothing is drawn. "inOut is
    // empty" for an empty buffer, else "". Leaves blending off.
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
