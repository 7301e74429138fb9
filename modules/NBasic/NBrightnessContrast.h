#pragma once

#include "TTreeNodeLayer.h"

class TEBase;
class TEBaseWorker;

// Adds a brightness offset to R, G and B and scales their contrast around
// mid-grey (NBrightnessContrastWorker). A setter emits its change signal only
// when setParamValue reports a stored change.
class NBrightnessContrast : public TTreeNodeLayer
{
    Q_OBJECT
    Q_PROPERTY(float brightness READ brightness WRITE setbrightness NOTIFY brightnessChanged)
    Q_PROPERTY(float contrast READ contrast WRITE setcontrast NOTIFY contrastChanged)

public:
    explicit NBrightnessContrast(TTreeNode* parent = nullptr);

    float brightness() const { return paramValue<float>(QStringLiteral("brightness")); }
    float contrast() const { return paramValue<float>(QStringLiteral("contrast")); }

public slots:
    void setbrightness(float value);
    void setcontrast(float value);

signals:
    void brightnessChanged(float value);
    void contrastChanged(float value);
};

Q_DECL_EXPORT TEBase* createNBrightnessContrast(TEBase* parent);
Q_DECL_EXPORT TEBaseWorker* createNBrightnessContrastWorker(const QString& name, unsigned a, unsigned b);
