#pragma once

#include "RenderPassFactory.h"

// Keys "buildPDF2", "lineSmooth" and "slice2".
class FastBilateralPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
