#pragma once

#include "RenderPassFactory.h"

// The single key "SimpleBilateral".
class SimpleBilateralPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
