/*
 * Blurs a copy of the image, mixes it with the untouched original in a shader, and optionally
 * smooths the result. Io is replaced only at the end, because the mix still needs it.
 */
#include "NTXLayerDiffusionWorker.h"

#include "NTXPass.h"
#include "NTXSeparableGaussian.h"

QString NTXLayerDiffusionWorker::doProc(TSFbo& io)
{
    const float strength = paramValue<float>(QStringLiteral("diffusion_strength"));
    const float softness = paramValue<float>(QStringLiteral("diffusion_softness"));
    // The radii follow the image's size: a preview looks like the output.
    const float k = float((io.width() + io.height()) / 2) / 1000.f;

    // For 2000 x 1000 pixels k is 1.5, so softness 0.5 gives 17; softness 0 still leaves 2.
    const TSFbo blurred = ntxSeparableGaussian(io, 20.f * softness * k + 2.f);

    NTXPass mix(QStringLiteral("diffusion.frag"));
    mix.setInput(QStringLiteral("blur"), blurred);
    mix.setInput(QStringLiteral("src"), io);
    mix.setUniformValue(QStringLiteral("strength"), strength);
    TSFbo out = mix.renderLike(io);

    const float r = 2.f * k * paramValue<float>(QStringLiteral("diffusion_blur"));
    if (r >= 0.01f) {
        NTXPass smooth(QStringLiteral("blursmoothstep.frag"));
        // With r at 1.5 the shader gets 4.
        smooth.setUniformValue(QStringLiteral("radius2X"), 2.f * r + 1.f);
        out = smooth.renderAlongBothAxes(out);
    }
    io = out;
    return QString();
}
