#pragma once

#include "GLightFlareNode.h"

#include <QPointF>

// Element base of the older flare line: the nine parameters of
// GLightFlareElementParams.def as properties.
class GLightFlareElement : public GLightFlareNode
{
    Q_OBJECT
    Q_PROPERTY(float scaleToSprite READ scaleToSprite WRITE setscaleToSprite NOTIFY scaleToSpriteChanged)
    Q_PROPERTY(float brightnessToSprite READ brightnessToSprite WRITE setbrightnessToSprite NOTIFY
                   brightnessToSpriteChanged)
    Q_PROPERTY(float r READ r WRITE setr NOTIFY rChanged)
    Q_PROPERTY(QPointF elementLocation READ elementLocation WRITE setelementLocation NOTIFY elementLocationChanged)
    Q_PROPERTY(float orientationToSprite READ orientationToSprite WRITE setorientationToSprite NOTIFY
                   orientationToSpriteChanged)
    Q_PROPERTY(float aspectRatio READ aspectRatio WRITE setaspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(float gaussianSigmaRelative READ gaussianSigmaRelative WRITE setgaussianSigmaRelative NOTIFY
                   gaussianSigmaRelativeChanged)
    Q_PROPERTY(float hue READ hue WRITE sethue NOTIFY hueChanged)
    Q_PROPERTY(float saturation READ saturation WRITE setsaturation NOTIFY saturationChanged)

public:
    explicit GLightFlareElement(TImproc* parent = nullptr, unsigned id = 0);

    float scaleToSprite() const;
    float brightnessToSprite() const;
    float r() const;
    QPointF elementLocation() const;
    float orientationToSprite() const;
    float aspectRatio() const;
    float gaussianSigmaRelative() const;
    float hue() const;
    float saturation() const;

signals:
    void scaleToSpriteChanged(float value);
    void brightnessToSpriteChanged(float value);
    void rChanged(float value);
    void elementLocationChanged(QPointF value);
    void orientationToSpriteChanged(float value);
    void aspectRatioChanged(float value);
    void gaussianSigmaRelativeChanged(float value);
    void hueChanged(float value);
    void saturationChanged(float value);

public slots:
    void setscaleToSprite(float value);
    void setbrightnessToSprite(float value);
    void setr(float value);
    void setelementLocation(QPointF value);
    void setorientationToSprite(float value);
    void setaspectRatio(float value);
    void setgaussianSigmaRelative(float value);
    void sethue(float value);
    void setsaturation(float value);
};
