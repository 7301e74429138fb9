#pragma once

#include "TSFbo.h"
#include "V2RenderToThePxlEleNode.h"

// Draws a picture stretched over the element quad, its saturation changed
// by "saturation" and its colours cast towards "hue" by 0.75 x
// "brightnessIn01"^2; mode 1 then softens the quad and decodes it to linear
// light.
class V2RenderLoadImageDrawIt : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    TSFbo m_imageTexture;
};
