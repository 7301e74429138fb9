#pragma once

#include "GpuPassExport.h"
#include "ShaderFolderPass.h"

// Separable Gaussian of sigma radius along x or y (img, imageSize, radius,
// isVertical); "sepgauss.vert" / "sepgauss.frag" of the module's folder.
class GPUPASS_EXPORT SepGaussPass : public ShaderFolderPass
{
public:
    explicit SepGaussPass(const QString& shaderFolder) : ShaderFolderPass(shaderFolder, QStringLiteral("sepgauss")) {}
};
