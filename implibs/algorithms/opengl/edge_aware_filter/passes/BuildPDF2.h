#pragma once

#include "GlAlgosExport.h"
#include "RenderPass.h"

// Splats every source pixel into the bilateral grid: one point per pixel,
// drawn with additive blending, so each grid texel ends up holding (sum of
// its pixels' colours, their count). The points are 16-bit pixel coordinates
// (image sides below 32768), uploaded again only when the size changes.
// The blend state is restored before render() returns.
class GLALGOS_EXPORT BuildPDF2 : public RenderPass
{
public:
    bool initialize() override;
    using RenderPass::setVBO;
    bool setVBO(const QSize& size) override;
    bool render(const QSize& size, TSFbo& target) override;

private:
    QSize m_pointsSize;
    int m_pointCount = 0;
};
