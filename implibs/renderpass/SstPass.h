#pragma once

#include "GpuPassExport.h"
#include "ShaderFolderPass.h"

// Structure tensor of the colour image (tex_img, imgSize): (E, G, F, Gx of
// red); "sst.vert" / "sst.frag" of the module's folder.
class GPUPASS_EXPORT SstPass : public ShaderFolderPass
{
public:
    explicit SstPass(const QString& shaderFolder) : ShaderFolderPass(shaderFolder, QStringLiteral("sst")) {}
};
