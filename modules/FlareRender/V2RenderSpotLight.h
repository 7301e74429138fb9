#pragma once

#include "V2RenderToThePxlEleNode.h"

// A cone of light along the element's +x axis, "outerHalfAngle" degrees
// wide, fading with distance to nothing at 0.9 of the element radius.
class V2RenderSpotLight : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise; mode 2: linear, no blur.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
