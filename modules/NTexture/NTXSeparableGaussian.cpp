/*
 * Runs one pass object twice, with the first result as the input of the second run.
 */
#include "NTXSeparableGaussian.h"

#include "NTXPass.h"

#include <QVector2D>

TSFbo ntxSeparableGaussian(const TSFbo& image, float radius)
{
    NTXPass gauss(QStringLiteral("sepgauss.frag"));
    gauss.setUniformValue(QStringLiteral("imageSize"), QVector2D(image.width(), image.height()));
    gauss.setUniformValue(QStringLiteral("radius"), radius);
    gauss.setUniformValue(QStringLiteral("isvertical"), 0.f);
    gauss.setInput(QStringLiteral("img"), image);
    const TSFbo across = gauss.renderLike(image);
    // The image size and radius set above stay valid here, because across has the same size as
    // image.
    gauss.setUniformValue(QStringLiteral("isvertical"), 1.f);
    gauss.setInput(QStringLiteral("img"), across);
    return gauss.renderLike(image);
}
