#pragma once

#include "V2RenderToThePxlEleNode.h"

// A glow disc of full brightness out to "rCenter", fading by
// "kl_lastSegment" / "kq_lastSegment" to 0.95 of the element radius. The
// caller's own profile entries take no part.
class V2RenderGlowDiscFading : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The disc profile entries of the fading disc with core radius rCenter
    // (both libraries' fading discs draw it).
    static Map fixedProfile(float rCenter);
};
