/*
 * Joins shader names to one resource folder, whose trailing slash lets shaderPath append the stem
 * without a separator.
 */
#include "VelarteQuadPass.h"

VelarteQuadPass::VelarteQuadPass(const QString& shaderStem) : ShaderFolderPass(shaderFolder(), shaderStem) {}

QString VelarteQuadPass::shaderFolder()
{
    return QStringLiteral(":/TEVelarte/velarte/shaders/");
}

QString VelarteQuadPass::shaderPath(const QString& stem, const QString& suffix)
{
    return shaderFolder() + stem + suffix;
}
