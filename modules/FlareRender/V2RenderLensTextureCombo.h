#pragma once

#include "V2RenderToThePxlEleNode.h"

// The lens texture: its sub-elements at seeded places over the whole image
// (LFSubElementScatter). The area limit is not used.
class V2RenderLensTextureCombo : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
