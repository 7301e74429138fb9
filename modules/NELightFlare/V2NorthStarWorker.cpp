/*
 * Names the renderer class for the inherited renderWith and passes the image and both maps on
 * unchanged.
 */
#include "V2NorthStarWorker.h"

#include "V2RenderNorthStar.h"

QString V2NorthStarWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderNorthStar>(image, elementMap, groupMap, 1000000.f);
}
