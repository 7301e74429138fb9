#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class TSFbo;

namespace LightFlare {

// Shrinks buffer when the element quad ("points4_QList_afterTransform")
// covers more than max(limit, 400) of its pixels, by s = sqrt(limit / area)
// on each side, and scales "scaleInPixels" and "ptTextureCenter" by s (1
// when nothing shrinks). Always returns an empty text.
QString scaleDownInputImgBasedOnDrawingArea(TSFbo& buffer, QMap<QString, QVariant>& elementMap, float limit);

} // namespace LightFlare
