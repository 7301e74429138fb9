#pragma once

#include "LumoraQuadPass.h"

// The frame of the three directional flow passes: render() does not clear
// the target but merges the pass's output into it per channel, by the
// minimum (useMinBlend) or the maximum; the flow stage renders sixteen
// directions into one target this way. The blend state (on/off, both
// equations, all four factors) is as before afterwards.
class LumoraFlowPass : public LumoraQuadPass
{
public:
    using LumoraQuadPass::LumoraQuadPass;

    bool render(const QSize& size, TSFbo& target) override;

    bool useMinBlend = false;

protected:
    // The quad with the bound program into the bound target, merged by
    // minimum or maximum.
    void drawBlended();
};
