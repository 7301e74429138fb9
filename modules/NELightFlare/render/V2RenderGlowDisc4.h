#pragma once

#include "V2RenderToThePxlEleNode.h"

// The general disc painter: a radial lightness profile of six radii, seven
// values, five exponents and an attenuating outer segment, tinted or in
// rainbow rings, optionally clipped and faded by two circles.
class V2RenderGlowDisc4 : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    // Mode 1: display values, then blur and linearise the quad; mode 2:
    // linear values, no blur. "no drawing" when every radius is 0.
    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The drawing step of renderers that are glow discs of a fixed profile:
    // profile replaces the map's entries; the disc's quad goes to quadRecord.
    // Always "".
    static QString drawProfile(TSFbo& image, Map fullElementMap, int mode, const Map& profile,
                               QVector<QVector2D>& quadRecord);
};
