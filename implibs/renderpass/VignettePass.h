#pragma once

#include "GpuPassExport.h"
#include "ShaderFolderPass.h"

// Vignette towards a colour (inputTexture0, center, vpower, amin, amax,
// amount, selectedColor); "vignette.vert" / "vignette.frag" of the module's folder.
class GPUPASS_EXPORT VignettePass : public ShaderFolderPass
{
public:
    explicit VignettePass(const QString& shaderFolder) : ShaderFolderPass(shaderFolder, QStringLiteral("vignette")) {}
};
