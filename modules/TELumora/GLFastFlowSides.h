#pragma once

#include "LumoraFlowPass.h"
#include "TSFbo.h"

// The two-sided, backward and forward line averages of one direction in one
// render, from the same samples: the two-sided into the render's target,
// the others into `backward` and `forward` (the target's size), each merged
// by minimum or maximum as the single passes do.
class GLFastFlowSides : public LumoraFlowPass
{
public:
    GLFastFlowSides();
    ~GLFastFlowSides() override;

    bool initialize() override;
    bool render(const QSize& size, TSFbo& target) override;

    TSFbo backward;
    TSFbo forward;

private:
    GLuint m_fbo = 0;
};
