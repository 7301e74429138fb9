#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the smooth bump streak: a two-ray star burst drawn by the star
// burst's renderer.
class GAnamorphicLineFlareType1Worker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GAnamorphicLineFlareType1Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // The star-burst map of an element: its aspect combined with the panel
    // aspect -0.47, its brightness times 1.3 (a double), the fixed ray set
    // with the sub-ray gap 8 x "angleGap_subRays" + 4 and "a", "b",
    // "fanWidth" as they are, placed in sprite.
    static QMap<QString, QVariant> starBurstMap(QMap<QString, QVariant> map, const QMap<QString, QVariant>& sprite);

    // The star-burst renderer over starBurstMap(map, sprite).
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map, QMap<QString, QVariant> sprite);
};
