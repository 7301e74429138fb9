#include "NTXLayerDiffusionWorker.h"

#include "NTXPass.h"

#include <QVector2D>

QString NTXLayerDiffusionWorker::doProc(TSFbo& io)
{
    const float strength = paramValue<float>(QStringLiteral("diffusion_strength"));
    const float softness = paramValue<float>(QStringLiteral("diffusion_softness"));
    const int w = io.width();
    const int h = io.height();
    // The radii follow the image's size: a preview looks like the output.
    const float k = float((w + h) / 2) / 1000.f;

    NTXPass gauss(QStringLiteral("sepgauss.frag"));
    gauss.setUniformValue(QStringLiteral("imageSize"), QVector2D(w, h));
    gauss.setUniformValue(QStringLiteral("radius"), 20.f * softness * k + 2.f);
    gauss.setUniformValue(QStringLiteral("isvertical"), 0.f);
    gauss.setInput(QStringLiteral("img"), io);
    TSFbo a = gauss.renderLike(io);
    gauss.setUniformValue(QStringLiteral("isvertical"), 1.f);
    gauss.setInput(QStringLiteral("img"), a);
    TSFbo b = gauss.renderLike(io);

    NTXPass mix(QStringLiteral("diffusion.frag"));
    mix.setInput(QStringLiteral("blur"), b);
    mix.setInput(QStringLiteral("src"), io);
    mix.setUniformValue(QStringLiteral("strength"), strength);
    a = mix.renderLike(io);

    const float r = 2.f * k * paramValue<float>(QStringLiteral("diffusion_blur"));
    if (r >= 0.01f) {
        NTXPass smooth(QStringLiteral("blursmoothstep.frag"));
        smooth.setUniformValue(QStringLiteral("radius2X"), 2.f * r + 1.f);
        smooth.setUniformValue(QStringLiteral("offsetOnePixel"), QVector2D(1.f / w, 0.f));
        smooth.setInput(QStringLiteral("inputTexture0"), a);
        b = smooth.renderLike(io);
        smooth.setUniformValue(QStringLiteral("offsetOnePixel"), QVector2D(0.f, 1.f / h));
        smooth.setInput(QStringLiteral("inputTexture0"), b);
        a = smooth.renderLike(io);
    }
    io = a;
    return QString();
}
