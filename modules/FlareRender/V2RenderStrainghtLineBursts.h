#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <vector>

// A burst of thin straight rays through the element's place, laid out
// evenly or by seed, drawn into a black image of the target's size where
// crossing rays keep the brighter per channel, blurred once and added onto
// the target. The ray width counts in pixels of the target; the area limit
// takes no part.
class V2RenderStrainghtLineBursts : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    // The rays of one draw: angle (degrees) and length offset of each.
    struct Rays
    {
        std::vector<float> orientation;
        std::vector<float> lengthOffset;
    };

    // The layout of "spikeNum", "subrayNumPerPrimaryAxis",
    // "spikeLengthPatternIndex" (1 to 7 after rounding, else none) and the
    // two seeds.
    static Rays layout(const Map& elementMap);

    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
    // "inOut is empty" for an empty image, else "".
    QString renderElementFastNoInstance(TSFbo& inOut, Map elementMap, Map groupMap, float limit);
    // Draws every ray into canvas and blurs it. Always "".
    QString renderElementOnBlackCanvas(TSFbo& canvas, Map elementMap, Map groupMap);
};
