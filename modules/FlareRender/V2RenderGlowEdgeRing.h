#pragma once

#include "V2RenderToThePxlEleNode.h"

#include <QVector>

// Bright and dark rings near the rim of a disc of radius 0.5 (element
// coordinates), "ringNum" pairs of "ringWidth" each as far as they fit
// outside radius 0.2, six at most; tinted, clipped and faded like the disc.
// Mode 2 draws linear values; any other mode display values. No blur. The
// node edition neither clips nor fades, and mode 1 blurs and linearises.
class V2RenderGlowEdgeRing : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    using V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea;

    QString renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode) override;

    // The ring radii from the rim inward: 0.5, 0.5 - w, ...; one radius at
    // least, 13 at most.
    static QVector<float> ringRadii(float ringWidth, float ringNum);
};
