/*
 * Fixes the sampling and output rules of a layer pass in one place and builds the two-axis run on
 * them.
 */
#include "NTXPass.h"

#include <QVector2D>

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
    // render() receives size, format and scale but not the name, so it is carried over separately.
    out.setName(like.name());
    return out;
}

TSFbo NTXPass::renderAlongBothAxes(const TSFbo& image)
{
    setUniformValue(QStringLiteral("offsetOnePixel"), QVector2D(1.f / image.width(), 0.f));
    setInput(QStringLiteral("inputTexture0"), image);
    const TSFbo across = renderLike(image);
    // Only the step and the input change for the second run; uniforms the caller set beforehand
    // serve both.
    setUniformValue(QStringLiteral("offsetOnePixel"), QVector2D(0.f, 1.f / image.height()));
    setInput(QStringLiteral("inputTexture0"), across);
    return renderLike(image);
}
