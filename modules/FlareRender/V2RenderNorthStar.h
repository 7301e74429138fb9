#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <vector>

// The north star: "spikeNum" / 2 two-tipped streaks at equal angles through
// one point, drawn on the 800 x 800 sprite canvas, softened, and stretched
// as a whole onto the element quad.
class V2RenderNorthStar : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // The streak directions in degrees for that many tips: steps of
    // 180 / (tips / 2) while below tips / 2; none for tips <= 0.
    static std::vector<float> streakAngles(float spikeNum);

    // The mode takes no part. Always "".
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
