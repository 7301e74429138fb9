#pragma once

#include "ImagecoreExport.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPointF>
#include <QString>

// One dab of a brush-mask stroke: where it lands (normalised 0..1 image
// coordinates) and the brush it was drawn with. Workers keep strokes by mask
// name as QMap<QString, QList<BrushPoint>> (update value "points").
struct IMAGECORE_EXPORT BrushPoint
{
    QPointF point;
    float radius = 0.f;
    float strength = 0.f;
    float hardness = 0.f;
    float flow = 0.f;
    float colorAware = 0.f;
    bool first = false;
    bool last = false;

    bool operator==(const BrushPoint& other) const
    {
        return point == other.point && radius == other.radius && strength == other.strength
            && hardness == other.hardness && flow == other.flow && colorAware == other.colorAware
            && first == other.first && last == other.last;
    }
    bool operator!=(const BrushPoint& other) const { return !(*this == other); }
};

using BrushPointMap = QMap<QString, QList<BrushPoint>>;

Q_DECLARE_METATYPE(BrushPoint)
