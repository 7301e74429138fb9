#pragma once

#include "RenderPass.h"

// The pattern most passes follow: a four-vertex triangle strip covering clip
// space. Its vertex shader has the single input vPosition and passes
// vUV = (vPosition + 1) / 2 on; render() clears the target to (0, 0, 0, 1)
// and draws into the lower-left rectangle of the given size.
class FullScreenQuadPass : public RenderPass
{
public:
    enum QuadRebuild { BuildOnce, RebuildOnResize };

    // RebuildOnResize rebuilds the (same) quad whenever setVBO() gets a size
    // other than the last render size.
    explicit FullScreenQuadPass(QuadRebuild rebuild = BuildOnce);

    using RenderPass::setVBO;
    bool setVBO(const QSize& size) override;
    bool render(const QSize& size, TSFbo& target) override;
    bool draw(const QVector<QVector2D>& points) override;

    QSize lastSize;

private:
    QuadRebuild m_rebuild;
};
