#pragma once

#include "V2RenderToThePxlEleNode.h"

// The sharp bump streak: a thin two-spike triangle squeezed to the aspect
// -0.4, then a small fading glow disc (the bump) of "scaleToSpriteBump"
// x 0.4 of the layer's scale, squeezed by "aspectRatioBump"; both unblurred.
class V2RenderStreakBumpSharp : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    static Map streakMap(Map elementMap);
    static Map bumpMap(Map elementMap);

    // Always "": the combo has checked the image.
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
