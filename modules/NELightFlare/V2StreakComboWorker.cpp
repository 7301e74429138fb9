/*
 * Draws its element through the inherited renderWith, passing V2RenderStreakCombo and an area
 * limit of 1,000,000 pixels.
 */
#include "V2StreakComboWorker.h"

#include "V2RenderStreakCombo.h"

QString V2StreakComboWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                             QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderStreakCombo>(image, elementMap, groupMap, 1000000.f);
}
