#pragma once

#include "V2RenderToThePxlEleNode.h"

// The star burst whose rays share one width and contour exponent; the
// brightness falls along a ray by the attenuation curve.
class V2RenderStarBurstVer2BSame : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise; mode 2: linear, no
    // blur. "inOut is empty" for an image without buffer.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
