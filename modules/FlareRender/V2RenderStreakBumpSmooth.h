#pragma once

#include "V2RenderToThePxlEleNode.h"

// The smooth bump streak: a star burst of two rays, the second turned past
// the opposite of the first by "angleGap_subRays" x 1.6 + 0.8 degrees.
class V2RenderStreakBumpSmooth : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    // The two-ray star-burst shape of the smooth bump streaks of both flare
    // libraries: the aspect squeezed by -0.47, brightness x 1.3, a fixed ray
    // table with the second ray turned by gapDegrees.
    static Map bumpShape(Map elementMap, float gapDegrees);
    // The element map handed to the star burst.
    static Map starBurstMap(Map elementMap);

    // Always "": the combo has checked the image.
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
