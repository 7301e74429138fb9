#pragma once

#include "TSFbo.h"
#include "V2RenderToThePxlEleNode.h"

// A fading glow disc that shines through a mask picture: each pixel of the
// quad takes the glow times the mask sampled 300 times on the way to the
// light's centre ("methodIndex" 0: weights decaying by 0.8 + 0.2 x "decay";
// 1: the mean over at most "decay" texture units from the centre; other
// values: the plain glow).
class V2RenderLightMask : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The sampling pass's exposure for a method and decay (0 for no pass).
    static float exposure(int method, float decay);

    TSFbo m_occlusionIn;
};
