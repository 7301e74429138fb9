/*
 * Builds both shader paths by plain concatenation, so the folder must end with its separator, as
 * ":/x/" does.
 */
#include "ShaderFolderPass.h"

ShaderFolderPass::ShaderFolderPass(const QString& shaderFolder, const QString& shaderStem)
    : m_shaderFolder(shaderFolder), m_shaderStem(shaderStem)
{
}

bool ShaderFolderPass::initialize()
{
    const QString stem = m_shaderFolder + m_shaderStem;
    return FullScreenQuadPass::initialize() && loadShader(stem + QStringLiteral(".vert"), stem + QStringLiteral(".frag"));
}
