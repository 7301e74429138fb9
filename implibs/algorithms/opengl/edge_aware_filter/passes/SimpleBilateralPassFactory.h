/*
 * Declares a factory whose create() knows one pass name.
 */
#pragma once

#include "GlAlgosExport.h"
#include "RenderPassFactory.h"

// The single key "SimpleBilateral".
class GLALGOS_EXPORT SimpleBilateralPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;
};
