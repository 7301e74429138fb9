/*
 * Supplies the renderer type to the inherited renderWith, which receives the image and both maps
 * as they came.
 */
#include "V2SpotLightWorker.h"

#include "V2RenderSpotLight.h"

QString V2SpotLightWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderSpotLight>(image, elementMap, groupMap, 1000000.f);
}
