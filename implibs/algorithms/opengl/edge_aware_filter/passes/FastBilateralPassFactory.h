#pragma once

#include "GlAlgosExport.h"
#include "RenderPassFactory.h"

// Keys "buildPDF2", "lineSmooth" and "slice2".
class GLALGOS_EXPORT FastBilateralPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
