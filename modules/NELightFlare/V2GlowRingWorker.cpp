/*
 * Draws by passing both maps to the base's renderWith, with V2RenderGlowRing and a million-pixel
 * limit.
 */
#include "V2GlowRingWorker.h"

#include "V2RenderGlowRing.h"

QString V2GlowRingWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderGlowRing>(image, elementMap, groupMap, 1000000.f);
}
