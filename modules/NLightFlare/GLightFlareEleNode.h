/*
 * Exposes the common element parameters to Qt's property system, each as a getter, a setter slot
 * and a change signal. The getters and setters are generated in the source file from the parameter
 * list, while the declarations here are written out by hand. The two must therefore agree in type
 * and name, and a new parameter needs an entry in the list as well as a property, getter, signal
 * and slot here.
 */
#pragma once

#include "GLightFlareBaseNode.h"

#include <QPointF>

// Base of the first-generation element nodes: the twelve common element
// parameters of GLightFlareEleNodeParams.def as properties, and the kind of
// group the element sits in. Each registered element adds its own
// parameters, its createImproc and finalizeTNodeClass.
class GLightFlareEleNode : public GLightFlareBaseNode
{
    Q_OBJECT
    Q_PROPERTY(float scaleToSprite READ scaleToSprite WRITE setscaleToSprite NOTIFY scaleToSpriteChanged)
    Q_PROPERTY(float brightnessToSprite READ brightnessToSprite WRITE setbrightnessToSprite NOTIFY
                   brightnessToSpriteChanged)
    Q_PROPERTY(float r READ r WRITE setr NOTIFY rChanged)
    Q_PROPERTY(float x_offset READ x_offset WRITE setx_offset NOTIFY x_offsetChanged)
    Q_PROPERTY(float y_offset READ y_offset WRITE sety_offset NOTIFY y_offsetChanged)
    Q_PROPERTY(QPointF elementLocation READ elementLocation WRITE setelementLocation NOTIFY elementLocationChanged)
    Q_PROPERTY(float orientationToSprite READ orientationToSprite WRITE setorientationToSprite NOTIFY
                   orientationToSpriteChanged)
    Q_PROPERTY(float aspectRatio READ aspectRatio WRITE setaspectRatio NOTIFY aspectRatioChanged)
    Q_PROPERTY(float gaussianSigmaRelative READ gaussianSigmaRelative WRITE setgaussianSigmaRelative NOTIFY
                   gaussianSigmaRelativeChanged)
    Q_PROPERTY(float hue READ hue WRITE sethue NOTIFY hueChanged)
    Q_PROPERTY(float saturation READ saturation WRITE setsaturation NOTIFY saturationChanged)
    Q_PROPERTY(float rainbowfrequency READ rainbowfrequency WRITE setrainbowfrequency NOTIFY rainbowfrequencyChanged)
    // 1 under a ray group, 2 under a position group, 3 otherwise; read anew
    // each time, without a notification.
    Q_PROPERTY(int parentTypeInt READ parentTypeInt)

public:
    // Defines the common parameters before the constructor of a derived element runs, so that
    // constructor can already set them.
    explicit GLightFlareEleNode(TImproc* parent = nullptr, unsigned id = 0);

    // Getter names equal the parameter keys, since the accessor macro receives nothing but the
    // class, type and key.
    float scaleToSprite() const;
    float brightnessToSprite() const;
    float r() const;
    float x_offset() const;
    float y_offset() const;
    // A point, unlike the other parameters, which are floats; its signal and slot carry the same
    // type.
    QPointF elementLocation() const;
    float orientationToSprite() const;
    float aspectRatio() const;
    float gaussianSigmaRelative() const;
    float hue() const;
    float saturation() const;
    float rainbowfrequency() const;
    // Written by hand and not part of the list, as it is derived from the parent. Its values match
    // the "thisNodeType" entry of the sprite map: 1, 2 and 3.
    int parentTypeInt() const;

signals:
    // Signal bodies come from Qt's meta-object compiler, so these are only declared. Each name is
    // the key followed by "Changed", as its NOTIFY entry expects.
    void scaleToSpriteChanged(float value);
    void brightnessToSpriteChanged(float value);
    void rChanged(float value);
    void x_offsetChanged(float value);
    void y_offsetChanged(float value);
    void elementLocationChanged(QPointF value);
    void orientationToSpriteChanged(float value);
    void aspectRatioChanged(float value);
    void gaussianSigmaRelativeChanged(float value);
    void hueChanged(float value);
    void saturationChanged(float value);
    void rainbowfrequencyChanged(float value);

public slots:
    // The key follows "set" without a capital letter, which lets a macro join the two; the WRITE
    // entries above rely on the same spelling.
    void setscaleToSprite(float value);
    void setbrightnessToSprite(float value);
    void setr(float value);
    void setx_offset(float value);
    void sety_offset(float value);
    void setelementLocation(QPointF value);
    void setorientationToSprite(float value);
    void setaspectRatio(float value);
    void setgaussianSigmaRelative(float value);
    void sethue(float value);
    void setsaturation(float value);
    void setrainbowfrequency(float value);
};
