#pragma once

#include "V2RenderToThePxlEleNode.h"

// The streak painter: a fully bright diamond of half-length "aTriangleAt1"
// and half-height "bTriangleAt1" along the element's x and y axes, fading by
// "kl" / "kq" to nothing at the diamond scaled by "aTriangleAt0" /
// "aTriangleAt1". The streak elements, the north star and the snow glow draw
// through it.
class V2RenderGlowTriangle : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise the quad; mode 2:
    // linear values, no blur. Always "".
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The smallest inner half-length and half-height drawn: smaller sizes
    // (0 among them) would divide by zero.
    static constexpr float kMinSize = 1e-5f;
};
