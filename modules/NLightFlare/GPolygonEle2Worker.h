#pragma once

#include "GLightFlareEleNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the developer polygon; its static render is the polygon
// renderer of this library.
class GPolygonEle2Worker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    GPolygonEle2Worker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // Draws a regular polygon of "sideNum" sides (below 2 taken as 2) with
    // corners rounded by "smoothmax_k" (0 or less: sharp), lit by the disc's
    // radial profile over the polygon distance, into a new opaque-black
    // buffer of inOut's size at full resolution; no softening, the values
    // stay display-encoded. "no drawing" when every radius is 0;
    // "inOut is empty" for an empty buffer; else "".
    static QString render(TSFbo& inOut, QMap<QString, QVariant> map);

    // 6.28318 / sides.
    static float sectorAngle(float sideNum);
};
