#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the developer glow disc; its static render is the disc renderer
// of this library, which the fading disc, the ring and the combination
// elements draw through.
class GGlowDisc4Worker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GGlowDisc4Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // Draws the radial profile of map ("r1".."r6" clamped and sorted,
    // "v0".."v6", the five exponents, the last segment's "kl_lastSegment" /
    // "kq_lastSegment") into a new opaque-black buffer of inOut's size:
    // reduced to 250,000 visible pixels, softened and linearised in its
    // quad, resampled back. "no drawing" (an opaque-black buffer) when every
    // radius is 0; "inOut is empty" for an empty buffer; else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
