/*
 * Fills renderWith's limit argument with 9,000,000, which the burst drawing does not use, and
 * forwards both maps unchanged.
 */
#include "V2StrainghtLineBurstsWorker.h"

#include "V2RenderStrainghtLineBursts.h"

QString V2StrainghtLineBurstsWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderStrainghtLineBursts>(image, elementMap, groupMap, 9000000.f);
}
