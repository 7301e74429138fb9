#pragma once

#include "V2RenderToThePxlEleNode.h"

// One streak drawn by another renderer: "streaktypecomboboxcurrentindex" 0
// squeezes a fading glow disc, 1 a two-spike triangle; other indices draw
// nothing.
class V2RenderStreakCombo : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    // The element map handed to the sub-renderer of that index: the aspect
    // squeezed and the shape keys written from "rCenter", "kl" and "kq".
    static Map subRendererMap(const LFEdition& edition, Map elementMap, int index);

    // "inOut is empty" for an empty image, else "". The limit takes no part:
    // the sub-renderer draws with the limit 1,000,000 pixels.
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
