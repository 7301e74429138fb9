/*
 * Draws by passing both maps to the base's renderWith, with V2RenderGlowDiscFading and a
 * million-pixel limit.
 */
#include "V2GlowDiscFadingWorker.h"

#include "V2RenderGlowDiscFading.h"

QString V2GlowDiscFadingWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderGlowDiscFading>(image, elementMap, groupMap, 1000000.f);
}
