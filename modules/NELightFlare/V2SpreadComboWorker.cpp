/*
 * Draws its element through the inherited renderWith, passing V2RenderSpreadOnRayCombo and an area
 * limit of 9,000,000 pixels.
 */
#include "V2SpreadComboWorker.h"

#include "V2RenderSpreadOnRayCombo.h"

QString V2SpreadComboWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                            QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderSpreadOnRayCombo>(image, elementMap, groupMap, 9000000.f);
}
