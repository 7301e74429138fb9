#pragma once

#include "GLightFlareBaseNodeWorker.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Worker of the scatter occlusion post-process: under a flare element it
// lets the image it is given through a mask picture along the rays from
// the element's centre; anywhere else, or without a mask, it passes the
// image on. The mask is read when "maskimagefilepath" changed (and on the
// first request) and kept between runs.
class GLightScatterOcclusionPostProcessWorker : public GLightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    static constexpr double kMaskPixels = 9000000.0;

    GLightScatterOcclusionPostProcessWorker(unsigned a, unsigned b);

    QString doProc(TSFbo& inOut) override;

    // light replaced by the scattering of "methodIndex" 1 or 2 with
    // "brightness", "decay" and "lightPositionOnScreen"; other methods
    // leave it. Always "".
    static QString render(TSFbo& light, TSFbo& mask, QMap<QString, QVariant> map);

private:
    TSFbo m_occlusionIn;
};
