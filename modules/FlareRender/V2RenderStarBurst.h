#pragma once

#include "V2RenderToThePxlEleNode.h"

// The star burst whose rays have five contours of their own (lengths and
// widths per ray), merged between neighbours by a smooth maximum.
class V2RenderStarBurst : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise; mode 2: linear, no
    // blur. "inOut is empty" for an image without buffer.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
