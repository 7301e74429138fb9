#pragma once

#include "V2RenderToThePxlEleNode.h"

// A glow disc of a fixed ring profile: 16 rho^5 inside, peak 0.5 at half the
// element radius, then the fall-off of "kl_lastSegment" / "kq_lastSegment"
// to 0.95.
class V2RenderGlowRing : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The ring's disc profile entries (both libraries' rings draw it).
    static const Map& fixedProfile();
};
