/*
 * Derives a falloff range and an exponent from the layer's parameters and hands them to one shader
 * pass, which is skipped for a negligible amount.
 */
#include "NTXLayerVignetteWorker.h"

#include "NTXPass.h"

#include <QColor>
#include <QVector4D>
#include <cmath>

QString NTXLayerVignetteWorker::doProc(TSFbo& io)
{
    const QPointF centre = paramValue<QPointF>(QStringLiteral("vignetteLocation"));
    const float amount = paramValue<float>(QStringLiteral("amount"));
    const float transition = paramValue<float>(QStringLiteral("transition"));
    // Maps 0..1 onto 0.1..1, so a midpoint of 0 still leaves a range above zero.
    const float midpoint = float(0.9 * paramValue<float>(QStringLiteral("midpoint")) + double(0.1f));
    const float roundness = paramValue<float>(QStringLiteral("roundness"));
    const QColor color = paramValue<QColor>(QStringLiteral("color"));
    // 0.01f lies just below the double 0.01: it passes through.
    if (std::fabs(double(amount)) < 0.01)
        return QString();

    const float m = midpoint * 0.6f;
    // amin and amax lie equally far below and above m. Midpoint 0.5 gives 0.55 and m = 0.33;
    // transition 0.5 then gives 0.165 and 0.495, while transition 0 makes both equal to m.
    const float amin = (1.f - transition) * m;
    NTXPass vignette(QStringLiteral("glvignette.frag"));
    vignette.setInput(QStringLiteral("inputTexture0"), io);
    vignette.setUniformValue(QStringLiteral("toFullOffset"), QPointF(0, 0));
    vignette.setUniformValue(QStringLiteral("toFullScale"), QPointF(1, 1));
    vignette.setUniformValue(QStringLiteral("selectedColor"),
                             QVector4D(color.redF(), color.greenF(), color.blueF(), color.alphaF()));
    vignette.setUniformValue(QStringLiteral("amount"), amount);
    vignette.setUniformValue(QStringLiteral("fullCenter"), centre);
    // Roundness 1 gives the exponent 2, 0.5 gives 3.5 and 0 gives 8.
    vignette.setUniformValue(QStringLiteral("vpower"), 6.f * (1.f - roundness) * (1.f - roundness) + 2.f);
    vignette.setUniformValue(QStringLiteral("amin"), amin);
    vignette.setUniformValue(QStringLiteral("amax"), (m - amin) + m);
    io = vignette.renderLike(io);
    return QString();
}
