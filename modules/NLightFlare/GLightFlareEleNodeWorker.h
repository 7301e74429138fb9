#pragma once

#include "GLightFlareBaseNodeWorker.h"

#include <QVariantMap>

// Worker base of the first-generation elements. Each element worker draws
// in its own doProc; postProc composites the drawn image onto the image
// beneath by the node's selection, blend mode, opacity and placement. The
// statics place an element in its group's image.
class GLightFlareEleNodeWorker : public GLightFlareBaseNodeWorker
{
    Q_OBJECT

public:
    GLightFlareEleNodeWorker(unsigned a, unsigned b);

    QString postProc(const TSFbo& processed, TSFbo& target) override;

    // Hue in degrees, saturation and lightness 0..1.
    static void HSLtoRGB(float* r, float* g, float* b, float hue, float saturation, float lightness);

    // Sprite map and element parameters -> "scaleTotal", "orientationTotal"
    // (radians), "aspectRatioTotal", "ptTextureCenter" (pixels), "imgWidth",
    // "imgHeight", "brightnessIn01".
    static QVariantMap cal_params_fromRelatedToSprite_toRelatedToImg(QVariantMap sprite, QVariantMap element);
    // That map -> "points4_QList_afterTransform" (eight clip-space floats),
    // "ptTextureCenter", "brightnessIn01", "scaleInPixels".
    static QVariantMap cal_paramsTextureLocationEtc_fromRelatedToImg(QVariantMap placement);
    // The two in sequence.
    static QVariantMap cal_paramsTextureLocationEtc_fromRelatedToSprite(QVariantMap sprite, QVariantMap element);
    // element with its placement in the sprite laid over it.
    static QVariantMap withPlacement(const QVariantMap& sprite, QVariantMap element);

    // An element's drawing starts on this: a new buffer of like's size,
    // internal format and scale, opaque black.
    static TSFbo freshElementBuffer(const TSFbo& like);

protected:
    // The render map of an element drawn into buffer: the parameter copy
    // with the element's placement in its group laid over it.
    QVariantMap placedParams(const TSFbo& buffer) const;
};
