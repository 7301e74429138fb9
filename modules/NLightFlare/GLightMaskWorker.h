#pragma once

#include "GLightFlareEleNodeWorker.h"
#include "LFLightScatter.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector2D>

// Worker of the light through a mask: a glow disc drawn as the light, then
// let through the mask picture along the rays from its centre. The mask is
// read when "maskimagefilepath" changed (and on the first request) and kept
// between runs.
class GLightMaskWorker : public GLightFlareEleNodeWorker
{
    Q_OBJECT

public:
    // The mask's largest area after loading, in pixels.
    static constexpr double kMaskPixels = 4000000.0;

    GLightMaskWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // The light: a disc falling from 1 at its centre to 0 at 0.95 of its
    // radius by "kl_lastSegment" / "kq_lastSegment", into a fresh buffer.
    static QString render(TSFbo& image, QMap<QString, QVariant> map);
    // light replaced by the light let through mask towards "ptTextureCenter"
    // by "methodIndex" 1 or 2 and "decay"; other methods leave it. Always "".
    static QString lightThroughtMaskRender(TSFbo& light, TSFbo& mask, QMap<QString, QVariant> map);
    // One scattering pass of method (not None) over light towards
    // lightPosition (texture units).
    static void scatterPass(TSFbo& light, const TSFbo& mask, LFLightScatter::Method method, float exposure,
                            float decay, const QVector2D& lightPosition);

private:
    TSFbo m_occlusionIn;
};
