#pragma once

#include "TEffectMask.h"

class TEBase;

// The adjust effect: tone (brightness, shadow, highlight, clarity), colour
// (temperature, tint, saturation) and noise reduction (luminance, colour,
// Reduce Blur). Every property is the parameter of the same name, default 0;
// a setter emits its change signal only when setParamValue reports a stored
// change. TAdjustWorker renders it.
class TAdjust : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(float brightness READ brightness WRITE setbrightness NOTIFY brightnessChanged)
    Q_PROPERTY(float shadow READ shadow WRITE setshadow NOTIFY shadowChanged)
    Q_PROPERTY(float highlight READ highlight WRITE sethighlight NOTIFY highlightChanged)
    Q_PROPERTY(float clarity READ clarity WRITE setclarity NOTIFY clarityChanged)
    Q_PROPERTY(float temperature READ temperature WRITE settemperature NOTIFY temperatureChanged)
    Q_PROPERTY(float tint READ tint WRITE settint NOTIFY tintChanged)
    Q_PROPERTY(float saturation READ saturation WRITE setsaturation NOTIFY saturationChanged)
    Q_PROPERTY(float denoiseY READ denoiseY WRITE setdenoiseY NOTIFY denoiseYChanged)
    Q_PROPERTY(float denoiseColor READ denoiseColor WRITE setdenoiseColor NOTIFY denoiseColorChanged)
    Q_PROPERTY(float denoiseDeblur READ denoiseDeblur WRITE setdenoiseDeblur NOTIFY denoiseDeblurChanged)

public:
    explicit TAdjust(QObject* parent = nullptr);

#define ADJUST_PARAM(key) \
    float key() const { return paramValue<float>(QStringLiteral(#key)); }
#include "TAdjustParams.def"
#undef ADJUST_PARAM

signals:
    void brightnessChanged(float value);
    void shadowChanged(float value);
    void highlightChanged(float value);
    void clarityChanged(float value);
    void temperatureChanged(float value);
    void tintChanged(float value);
    void saturationChanged(float value);
    void denoiseYChanged(float value);
    void denoiseColorChanged(float value);
    void denoiseDeblurChanged(float value);

public slots:
    void setbrightness(float value);
    void setshadow(float value);
    void sethighlight(float value);
    void setclarity(float value);
    void settemperature(float value);
    void settint(float value);
    void setsaturation(float value);
    void setdenoiseY(float value);
    void setdenoiseColor(float value);
    void setdenoiseDeblur(float value);
};

// Node factory: the parent is taken only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTAdjust(TEBase* parent);
