#pragma once

#include "V2RenderToThePxlEleNode.h"

// The smooth bump streak: a star burst of two rays, the second turned past
// the opposite of the first by "angleGap_subRays" x 1.6 + 0.8 degrees.
class V2RenderStreakBumpSmooth : public V2RenderToThePxlEleNode
{
public:
    // The element map handed to the star burst.
    static Map starBurstMap(Map elementMap);

    // Always "": the combo has checked the image.
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
