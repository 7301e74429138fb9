#pragma once

#include "V2RenderToThePxlEleNode.h"

// A streak with a bump, by "streakbumpcomboboxcurrentindex": 0 the sharp
// form (V2RenderStreakBumpSharp), 1 the smooth form
// (V2RenderStreakBumpSmooth); other indices draw nothing.
class V2RenderStreakBumpCombo : public V2RenderToThePxlEleNode
{
public:
    using V2RenderToThePxlEleNode::V2RenderToThePxlEleNode;
    // The element map handed to the form of that index.
    static Map formMap(Map elementMap, int index);

    // "inOut is empty" for an empty image, else "". The limit takes no part.
    // Leaves blending off.
    QString renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit) override;
};
