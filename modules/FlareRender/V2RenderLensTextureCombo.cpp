/*
 * Hands the whole draw to LFSubElementScatter in its OverImage layout; the key passed along names
 * the map entry for this element's sub-element choice.
 */
#include "V2RenderLensTextureCombo.h"

#include "LFSubElementScatter.h"

QString V2RenderLensTextureCombo::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    return LFSubElementScatter::render(edition(), image, elementMap, groupMap, LFSubElementScatter::Layout::OverImage,
                                       QStringLiteral("lenstexturecomboboxcurrentindex"));
}
