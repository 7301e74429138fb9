/*
 * Declares a factory whose create() picks a colour-space pass by its name.
 */
#pragma once

#include "GlAlgosExport.h"
#include "RenderPassFactory.h"

// Keys "RGB2Lab" and "Lab2RGB".
class GLALGOS_EXPORT ColorSpaceConvertPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
