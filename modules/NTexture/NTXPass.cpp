#include "NTXPass.h"

NTXPass::NTXPass(const QString& shaderName)
    : GLImFilter(QStringLiteral(":/NTexture/gl/shaders/") + shaderName)
{
}

void NTXPass::setInput(const QString& sampler, const TSFbo& image)
{
    setTexture(sampler, image, QStringLiteral("2D"), GL_LINEAR, GL_MIRRORED_REPEAT);
}

TSFbo NTXPass::renderLike(const TSFbo& like)
{
    TSFbo out = render(like.size(), like.internalFormat(), like.scale());
    out.setName(like.name());
    return out;
}
