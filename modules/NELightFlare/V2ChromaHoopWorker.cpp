/*
 * Forwards the element and group maps to the base's renderWith, which draws and keeps the quad.
 */
#include "V2ChromaHoopWorker.h"

#include "V2RenderChromaHoop.h"

QString V2ChromaHoopWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderChromaHoop>(image, elementMap, groupMap, 1000000.f);
}
