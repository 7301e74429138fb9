#pragma once

#include "FullScreenQuadPass.h"

// Blurs and normalises the bilateral grid (sampler pdfgrid).
class LineSmooth : public FullScreenQuadPass
{
public:
    LineSmooth();
    bool initialize() override;
};
