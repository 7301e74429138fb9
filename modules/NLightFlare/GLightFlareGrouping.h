#pragma once

#include "GLightFlareBaseNode.h"

#include <QPointF>

// Base of the two group nodes: the light source, the flare's overall scale,
// brightness, orientation and aspect (GLightFlareGroupingParams.def), and
// Linear Dodge as blend mode. Not registered itself.
class GLightFlareGrouping : public GLightFlareBaseNode
{
    Q_OBJECT
    Q_PROPERTY(QPointF center READ center WRITE setcenter NOTIFY centerChanged)
    Q_PROPERTY(float spriteScale READ spriteScale WRITE setspriteScale NOTIFY spriteScaleChanged)
    Q_PROPERTY(float brightness READ brightness WRITE setbrightness NOTIFY brightnessChanged)
    Q_PROPERTY(float orientationGrouping READ orientationGrouping WRITE setorientationGrouping NOTIFY
                   orientationGroupingChanged)
    Q_PROPERTY(float aspectRatioGrouping READ aspectRatioGrouping WRITE setaspectRatioGrouping NOTIFY
                   aspectRatioGroupingChanged)
    Q_PROPERTY(float gaussianSigmaRelativeGrouping READ gaussianSigmaRelativeGrouping WRITE
                   setgaussianSigmaRelativeGrouping NOTIFY gaussianSigmaRelativeGroupingChanged)

public:
    explicit GLightFlareGrouping(TImproc* parent = nullptr, unsigned id = 0);

    QPointF center() const;
    float spriteScale() const;
    float brightness() const;
    float orientationGrouping() const;
    float aspectRatioGrouping() const;
    float gaussianSigmaRelativeGrouping() const;

signals:
    void spriteScaleChanged(float value);
    void brightnessChanged(float value);
    void centerChanged(QPointF value);
    void orientationGroupingChanged(float value);
    void aspectRatioGroupingChanged(float value);
    void gaussianSigmaRelativeGroupingChanged(float value);

public slots:
    void setspriteScale(float value);
    void setbrightness(float value);
    void setcenter(QPointF value);
    void setorientationGrouping(float value);
    void setaspectRatioGrouping(float value);
    void setgaussianSigmaRelativeGrouping(float value);
};
