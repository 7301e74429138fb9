#pragma once

#include "GLightFlareEleNodeWorker.h"
#include "V2RenderChromaHoop.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the chroma hoop; its static render draws the hoop's fan of
// jittered spikes between an inner and an outer circle through the apex.
class GChromaHoopWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GChromaHoopWorker(unsigned a, unsigned b);

    // "inOut is empty" for an empty buffer; else the placed element drawn.
    QString doProc(TSFbo& inOut) override;

    // Draws the spikes of layout(map) added into a new opaque-black buffer
    // of inOut's size in four passes: reduced to 1,000,000 visible pixels,
    // softened and linearised in its quad, resampled back. "inOut is empty"
    // for an empty buffer, else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);

    // The axes of "fanHalfAngle", "singleSpikeAngle", "circle_d1" and
    // "circle_d2": boundaries one spike apart from minus half the arc, each
    // jittered by up to a fifth of a spike, radii on the two circles at the
    // axis angle pushed outward by up to a twentieth of the band (both
    // seeded with 1). A spike width that is not positive and finite, or an
    // arc that is not finite, gives none; never more than the four passes
    // hold.
    static V2RenderChromaHoop::Segments layout(const QMap<QString, QVariant>& map);
};
