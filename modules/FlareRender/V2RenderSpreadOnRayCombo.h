#pragma once

#include "V2RenderToThePxlEleNode.h"

// The spread: its sub-elements on the flare axis, the closest one
// "r_closetElement" from the light (LFSubElementScatter). The area limit is
// not used.
class V2RenderSpreadOnRayCombo : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
