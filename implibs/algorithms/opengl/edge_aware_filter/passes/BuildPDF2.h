#pragma once

#include "FullScreenQuadPass.h"
#include "GlAlgosExport.h"

// Splats every source pixel into the bilateral grid, so each grid texel ends
// up holding (sum of its pixels' colours, their count); texels outside the
// grid's tiles hold zero. Each texel gathers its own cell's pixels, so the
// work spreads over the whole texture. Blending is off for the draw; the
// blend state is restored before render() returns.
class GLALGOS_EXPORT BuildPDF2 : public FullScreenQuadPass
{
public:
    bool initialize() override;
    bool render(const QSize& size, TSFbo& target) override;
};
