#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the glow edge ring; its static render also draws the ring
// sub-elements of other nodes.
class GGlowEdgeRingWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GGlowEdgeRingWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // Bright and dark bands of "ringWidth" inside the rim at radius 0.5,
    // "ringNum" bright rings as far as they fit outside radius 0.2, over a
    // bright centre disc; into a new opaque-black buffer of inOut's size:
    // reduced to 250,000 visible pixels, softened and linearised in its
    // quad, resampled back. "inOut is empty" for an empty buffer, else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
