/*
 * Caps how many pixels an element covers by shrinking its buffer, then rewrites the map's scale
 * and centre to suit the new buffer.
 */
#include "LightFlareDrawingArea.h"

#include "LightFlare.h"
#include "TSFbo.h"

#include <algorithm>
#include <cmath>

namespace LightFlare {

QString scaleDownInputImgBasedOnDrawingArea(TSFbo& buffer, QMap<QString, QVariant>& elementMap, float limit)
{
    const float area = calAreaOfOverlapPolygons(buffer.width(), buffer.height(), elementMap);
    const float allowed = std::max(limit, 400.f);
    float s = 1.f;
    if (area / allowed > 1.f) {
        // The area goes with the square of the side: 1600 covered pixels against 400 allowed give
        // s = 0.5, so both sides are halved.
        s = std::sqrt(allowed / area);
        TSFbo smaller(int(float(buffer.width()) * s), int(float(buffer.height()) * s), buffer.internalFormat());
        buffer.scaleTo(smaller);
        buffer = smaller;
    }
    const QString scaleKey = QStringLiteral("scaleInPixels");
    const QString centerKey = QStringLiteral("ptTextureCenter");
    elementMap.insert(scaleKey, mapFloat(elementMap, scaleKey) * s);
    elementMap.insert(centerKey, mapPoint(elementMap, centerKey) * double(s));
    return QString();
}

} // namespace LightFlare
