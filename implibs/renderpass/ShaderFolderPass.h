#pragma once

#include "FullScreenQuadPass.h"
#include "GpuPassExport.h"

#include <QString>

// A full-screen quad pass whose two shaders lie in a module's shader folder:
// <folder><stem>.vert and <folder><stem>.frag, the folder a resource prefix
// such as ":/TEVelarte/velarte/shaders/". Passes that several modules build
// take the folder from the module, so each runs its own shader files. A
// shader that does not build makes initialize() false.
class GPUPASS_EXPORT ShaderFolderPass : public FullScreenQuadPass
{
public:
    ShaderFolderPass(const QString& shaderFolder, const QString& shaderStem);

    bool initialize() override;

    QString shaderFolder() const { return m_shaderFolder; }

private:
    QString m_shaderFolder;
    QString m_shaderStem;
};
