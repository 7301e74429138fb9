#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <algorithm>
#include <vector>

// The snow glow: thin streaks through one centre, evenly spread or
// jittered by seed and of equal or seeded lengths, over a round halo, drawn
// on the 800 x 800 sprite canvas and stretched onto the element quad.
class V2RenderSnowGlowVer2 : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // The streaks of one draw: angle (degrees) and scale of each.
    struct Streaks
    {
        std::vector<float> orientation;
        std::vector<float> scale;
        // The streaks drawn: as many as both lists hold.
        int count() const { return int(std::min(orientation.size(), scale.size())); }
    };

    // The layout of "spikeNum", "subrayNumPerPrimaryAxis",
    // "spikeLengthPatternIndex" (1 to 7, else none) and the two seeds.
    static Streaks layout(const Map& fullElementMap);

    // The mode takes no part. Always "".
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
