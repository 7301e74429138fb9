#pragma once

#include "RenderPassFactory.h"

// Keys "RGB2Lab" and "Lab2RGB".
class ColorSpaceConvertPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
