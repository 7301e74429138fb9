/*
 * Hands the whole draw to LFSubElementScatter in its OnRay layout, with the map key for this
 * element's sub-element choice.
 */
#include "V2RenderSpreadOnRayCombo.h"

#include "LFSubElementScatter.h"

QString V2RenderSpreadOnRayCombo::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    return LFSubElementScatter::render(edition(), image, elementMap, groupMap, LFSubElementScatter::Layout::OnRay,
                                       QStringLiteral("spreadcomboboxcurrentindex"));
}
