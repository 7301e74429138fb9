/*
 * Draws by passing both maps to the base's renderWith, with V2RenderGlowDisc4 and a million-pixel
 * limit.
 */
#include "V2GlowDisc4Worker.h"

#include "V2RenderGlowDisc4.h"

QString V2GlowDisc4Worker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderGlowDisc4>(image, elementMap, groupMap, 1000000.f);
}
