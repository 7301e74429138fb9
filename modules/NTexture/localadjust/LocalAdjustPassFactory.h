#pragma once

#include "GLFilterPass.h"

// The eight passes of the local-adjust filter by name (case-sensitive). An
// unknown name, or a pass whose shaders do not build, is logged and gives null.
class LocalAdjustPassFactory : public GLFilterPassFactory
{
public:
    GLFilterPass* create(const QString& name) override;
};
