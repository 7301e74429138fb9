#pragma once

#include "GLProg.h"
#include "V2RenderToThePxlEleNode.h"

// Straight rays: soft bars through a burst centre along the element's x
// axis, dark around the centre out to "fading_r_relative01" of the
// half-length. A burst draws its first ray with the first-draw step, every
// further one by setting the quad uniform of rayProgram and drawing the
// standard rectangle, and ends with the release step.
class V2RenderStraightLine_forStarBurst : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    explicit V2RenderStraightLine_forStarBurst(const LFEdition& edition);

    // One ray: the first-draw step, then the release step. Always "".
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // Mode 2: the linear ray program; mode 1: the display-value one; other
    // modes keep rayProgram. Binds the program and the image, sets the
    // tint, brightness, dark radius, quad and blending, draws. Always "".
    QString renderElementW4PtsRenderingArea_1stTimeDraw(TSFbo& image, Map fullElementMap, int mode);
    // Releases the program and the image; mode 1 blurs the quad and decodes
    // it to linear light, mode 3 only blurs it; blending off. Always "".
    QString renderElementW4PtsRenderingArea_releaseandgaussian(TSFbo& image, Map fullElementMap, int mode);

    // The core copy program until a first draw replaces it.
    GLProg rayProgram;
};
