/*
 * Draws its element through the inherited renderWith, passing V2RenderSnowGlowVer2 and an area
 * limit of 1,000,000 pixels.
 */
#include "V2SnowGlowVer2Worker.h"

#include "V2RenderSnowGlowVer2.h"

QString V2SnowGlowVer2Worker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderSnowGlowVer2>(image, elementMap, groupMap, 1000000.f);
}
