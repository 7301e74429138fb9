#pragma once

#include "ImagecoreExport.h"

#include <QString>
#include <QVariantMap>

// The preset text format: a parameter map as compact JSON (keys sorted) and back.
// Maps and lists nest freely. Values JSON has no type for are wrapped in objects:
//   QPointF/QPoint  {"x", "y"}                 QSize        {"width", "height"}
//   QColor          {"alpha", "blue", "green", "red"} (0..255)
//   QUrl            {"url": text}               TResource    {"TResource": {"name", "type"}}
//   registered enum {"<type name>": int}, e.g. {"TImproc::InputType": 1}
// A float is written as the double of the float (0.2f -> 0.20000000298023224); a
// TSMat is not stored (null). Reading turns integral numbers into int (qlonglong
// beyond int) and others into double, and recognises a wrapper only when the
// object has exactly the wrapper's keys (an enum only when its type is
// registered and the number an int; otherwise the object stays a map, which
// writes back the same). A size beyond int reads as QSizeF, colour components
// are clamped to 0..255.
class IMAGECORE_EXPORT TJson
{
public:
    // An empty map, with a warning, when the text is not a JSON object.
    static QVariantMap stringToQMap(const QString& json);
    // The same; error receives why the text is no JSON object ("" when it is one).
    static QVariantMap stringToQMap(const QString& json, QString& error);
    static QString qmapToString(const QVariantMap& map);
};
