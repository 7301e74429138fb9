/*
 * Picks V2RenderGlowTriangle as the renderer type for the inherited renderWith and forwards the
 * image and both maps unchanged.
 */
#include "V2TriangleTwoSpikeWorker.h"

#include "V2RenderGlowTriangle.h"

QString V2TriangleTwoSpikeWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                       QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderGlowTriangle>(image, elementMap, groupMap, 1000000.f);
}
