#pragma once

#include "GpuPassExport.h"
#include "RenderPass.h"

// The pattern most passes follow: a four-vertex triangle strip covering clip
// space. Its vertex shader has the single input vPosition and passes
// vUV = (vPosition + 1) / 2 on; render() clears the whole target to
// (0, 0, 0, 1) and draws into the rectangle of the given size at the
// target's origin (GL's lower left, texture row 0).
class GPUPASS_EXPORT FullScreenQuadPass : public RenderPass
{
public:
    enum QuadRebuild { BuildOnce, RebuildOnResize };

    // RebuildOnResize rebuilds the (same) quad whenever setVBO() gets a size
    // other than the last render size.
    explicit FullScreenQuadPass(QuadRebuild rebuild = BuildOnce);

    using RenderPass::setVBO;
    bool setVBO(const QSize& size) override;
    bool render(const QSize& size, TSFbo& target) override;

    QSize lastSize;

protected:
    // Draws the quad with the bound program into the bound target, no clear.
    void drawQuad();

private:
    QuadRebuild m_rebuild;
};
