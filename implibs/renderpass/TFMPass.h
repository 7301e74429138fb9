#pragma once

#include "GpuPassExport.h"
#include "ShaderFolderPass.h"

// Tangent flow map from the smoothed structure tensor (img): (tangent, sqrt of
// the larger eigenvalue, gradient magnitude); "tfm.vert" / "tfm.frag" of the
// module's folder.
class GPUPASS_EXPORT TFMPass : public ShaderFolderPass
{
public:
    explicit TFMPass(const QString& shaderFolder) : ShaderFolderPass(shaderFolder, QStringLiteral("tfm")) {}
};
