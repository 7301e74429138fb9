#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the sharp streak; its static render is the two-spike renderer
// of this library.
class GTriangleTwoSpikeWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GTriangleTwoSpikeWorker(unsigned a, unsigned b);

    // Places the element with its aspect narrowed by the panel aspect -0.4,
    // then draws it.
    QString doProc(TSFbo& inOut) override;

    // map with its aspect narrowed by the panel aspect -0.4.
    static QMap<QString, QVariant> narrowedMap(QMap<QString, QVariant> map);
    // The sharp streak of the streak nodes: narrowedMap with the diamond
    // 0.06 x 0.01 falling off to 0.95 along x.
    static QMap<QString, QVariant> sharpStreakMap(QMap<QString, QVariant> map);

    // Draws a diamond of half-axes "aTriangleAt1" x "bTriangleAt1" at full
    // lightness falling off by "kl" / "kq" to the same diamond scaled by
    // "aTriangleAt0" / "aTriangleAt1" into a new opaque-black buffer of
    // inOut's size: reduced to 250,000 visible pixels, softened and
    // linearised in its quad, resampled back. Sizes at or below 0 act as a
    // tiny positive size. "inOut is empty" for an empty buffer, else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);
};
