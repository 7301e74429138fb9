#include "VelarteQuadPass.h"

VelarteQuadPass::VelarteQuadPass(const QString& shaderStem) : m_shaderStem(shaderStem) {}

bool VelarteQuadPass::initialize()
{
    return FullScreenQuadPass::initialize()
           && loadShader(shaderPath(m_shaderStem, ".vert"), shaderPath(m_shaderStem, ".frag"));
}

QString VelarteQuadPass::shaderPath(const QString& stem, const QString& suffix)
{
    return QStringLiteral(":/TEVelarte/velarte/shaders/") + stem + suffix;
}
