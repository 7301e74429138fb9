/*
 * Forwards the image and both maps to renderWith; the limit given here does not govern the
 * sub-renderers.
 */
#include "V2StreakBumpComboWorker.h"

#include "V2RenderStreakBumpCombo.h"

QString V2StreakBumpComboWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                 QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderStreakBumpCombo>(image, elementMap, groupMap, 9000000.f);
}
