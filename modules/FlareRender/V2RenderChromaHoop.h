#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <vector>

// The chroma hoop: a fan of narrow radial spikes from an origin near the
// element's left side, each reaching from an inner circle to an outer
// ellipse through that origin, with seeded jitter of the segment edges and
// radii, tinted or in a rainbow that is red at a spike's outer end.
class V2RenderChromaHoop : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // The shader's segment groups and their size: four draws of up to 91.
    static constexpr int kGroups = 4;
    static constexpr int kGroupSize = 91;

    // The segments of one draw, in hoop units and radians.
    struct Segments
    {
        float omega = 0.f; // nominal segment angle
        std::vector<float> centre, width, inner, outer;
        float innerMin = 2147483648.f;
        float outerMax = 0.f;

        int count() const { return int(centre.size()); }
        // First index and count of group g.
        int groupStart(int g) const { return g * count() / kGroups; }
        int groupCount(int g) const { return groupStart(g + 1) - groupStart(g); }
    };

    // The layout of "circle_d1", "circle_d2", "fanHalfAngle" and
    // "singleSpikeAngle", the same for the same values. A segment angle that
    // is not positive gives none; there are never more than the groups hold.
    static Segments layout(const Map& fullElementMap);

    // Mode 1: display values, then blur and linearise; mode 2: linear, no
    // blur; mode 3: the copy program, blurred. Always "".
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;
};
