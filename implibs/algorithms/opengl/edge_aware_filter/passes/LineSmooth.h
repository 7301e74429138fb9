#pragma once

#include "GlAlgosExport.h"
#include "FullScreenQuadPass.h"

// Blurs and normalises the bilateral grid (sampler pdfgrid).
class GLALGOS_EXPORT LineSmooth : public FullScreenQuadPass
{
public:
    LineSmooth();
    bool initialize() override;
};
