#pragma once

#include "TTreeNodeLayer.h"

class TEBase;
class TEBaseWorker;

// The Basic Adjustment layer: white balance, tone and presence. Every property
// is the parameter of the same name; a setter emits its change signal only
// when setParamValue reports a stored change. AdjustWorker renders it.
class Adjust : public TTreeNodeLayer
{
    Q_OBJECT
    Q_PROPERTY(float temperature READ temperature WRITE settemperature NOTIFY temperatureChanged)
    Q_PROPERTY(float tint READ tint WRITE settint NOTIFY tintChanged)
    Q_PROPERTY(float saturation READ saturation WRITE setsaturation NOTIFY saturationChanged)
    Q_PROPERTY(float vibrance READ vibrance WRITE setvibrance NOTIFY vibranceChanged)
    Q_PROPERTY(float clarity READ clarity WRITE setclarity NOTIFY clarityChanged)
    Q_PROPERTY(float exposure READ exposure WRITE setexposure NOTIFY exposureChanged)
    Q_PROPERTY(float contrast READ contrast WRITE setcontrast NOTIFY contrastChanged)
    Q_PROPERTY(float shadow READ shadow WRITE setshadow NOTIFY shadowChanged)
    Q_PROPERTY(float highlight READ highlight WRITE sethighlight NOTIFY highlightChanged)
    Q_PROPERTY(float spatial_sigma READ spatial_sigma WRITE setspatial_sigma NOTIFY spatial_sigmaChanged)
    Q_PROPERTY(float range_sigma READ range_sigma WRITE setrange_sigma NOTIFY range_sigmaChanged)

public:
    explicit Adjust(TTreeNode* parent = nullptr);

#define ADJUST_PARAM(key, initial)                                  \
    float key() const { return paramValue<float>(QStringLiteral(#key)); }
#include "AdjustParams.def"
#undef ADJUST_PARAM

signals:
    void temperatureChanged(float value);
    void tintChanged(float value);
    void saturationChanged(float value);
    void vibranceChanged(float value);
    void clarityChanged(float value);
    void exposureChanged(float value);
    void contrastChanged(float value);
    void shadowChanged(float value);
    void highlightChanged(float value);
    void spatial_sigmaChanged(float value);
    void range_sigmaChanged(float value);

public slots:
    void settemperature(float value);
    void settint(float value);
    void setsaturation(float value);
    void setvibrance(float value);
    void setclarity(float value);
    void setexposure(float value);
    void setcontrast(float value);
    void setshadow(float value);
    void sethighlight(float value);
    void setspatial_sigma(float value);
    void setrange_sigma(float value);
};

// The registry's factories: the parent is taken only when it is a TTreeNode;
// the worker gets the three values unchanged.
Q_DECL_EXPORT TEBase* createAdjust(TEBase* parent);
Q_DECL_EXPORT TEBaseWorker* createAdjustWorker(const QString& name, unsigned a, unsigned b);
