/*
 * Packs twelve per-edge parameters into three four-component uniforms, adds the colour cast, and
 * replaces io with the result of one shader pass.
 */
#include "NTXLayerEdgeExposureWorker.h"

#include "NTXPass.h"

#include <QVector2D>
#include <QVector4D>

QString NTXLayerEdgeExposureWorker::doProc(TSFbo& io)
{
    // The four edges' values of one kind, in the order top, left, bottom, right.
    const auto edges = [this](const char* kind, float factor) {
        QVector4D v;
        int i = 0;
        // The loop order fixes the components, and all three uniforms share it: kind "size" with
        // edge "top" reads edgeexposure_size_top into v[0], and "right" lands in v[3]. With the
        // factor 0.5 a stored size of 0.4 goes out as 0.2.
        for (const char* edge : {"top", "left", "bottom", "right"})
            v[i++] = paramValue<float>(QStringLiteral("edgeexposure_%1_%2").arg(QLatin1String(kind), QLatin1String(edge)))
                     * factor;
        return v;
    };
    NTXPass exposure(QStringLiteral("edgeexposure.frag"));
    exposure.setInput(QStringLiteral("src"), io);
    exposure.setUniformValue(QStringLiteral("scale"), QVector2D(1.f, 1.f));
    exposure.setUniformValue(QStringLiteral("offset"), QVector2D(0.f, 0.f));
    // The reach is half the stored size.
    exposure.setUniformValue(QStringLiteral("ee_size"), edges("size", 0.5f));
    exposure.setUniformValue(QStringLiteral("ee_exposure"), edges("exposure", 1.f));
    exposure.setUniformValue(QStringLiteral("ee_transition"), edges("transition", 1.f));
    exposure.setUniformValue(QStringLiteral("castHue"), paramValue<float>(QStringLiteral("castHue")));
    exposure.setUniformValue(QStringLiteral("castStrength"), paramValue<float>(QStringLiteral("castStrength")));
    // The pass samples the old io while it draws into a new image, so io is replaced only here.
    io = exposure.renderLike(io);
    return QString();
}
