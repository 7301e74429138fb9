/*
 * Renders through ShaderFolderPass and then waits in glFinish(), with both shaders taken from the
 * one folder that shaderFolder() names.
 */
#include "LumoraQuadPass.h"

#include <QOpenGLFunctions_3_3_Core>

LumoraQuadPass::LumoraQuadPass(const QString& shaderStem) : ShaderFolderPass(shaderFolder(), shaderStem) {}

bool LumoraQuadPass::render(const QSize& size, TSFbo& target)
{
    ShaderFolderPass::render(size, target);
    gl->glFinish();
    return true;
}

QString LumoraQuadPass::shaderFolder()
{
    return QStringLiteral(":/TELumora/lumora/shaders/");
}
