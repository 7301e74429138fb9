#pragma once

#include "V2RenderToThePxlEleNode.h"

// A regular polygon of "sideNum" sides (3 at least), its corners rounded by
// a smooth maximum of width "smoothmax_k", lit by the glow disc's radial
// profile over the polygon distance, clipped and faded like the disc. Mode
// 2 draws linear values; any other mode display values. No blur. "no
// drawing" when every radius is 0. The node edition neither clips nor fades,
// and mode 1 blurs and linearises.
class V2RenderPolygon : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
