#pragma once

#include "TEffect.h"

// The test layer: an effect without image work (its worker hands the input
// on) with two float parameters, "color1" and "color2".
//
// Unlike the shared parameter API, its setter counts any difference as a
// change (no 1e-6 tolerance) and always reports it: the change signal and
// paramsChanged follow every change, also while the core's change switch is
// off. The setter slots are named like the properties.
class TTestLayer : public TEffect
{
    Q_OBJECT
    Q_PROPERTY(float color1 READ color1 WRITE color1 NOTIFY color1Changed)
    Q_PROPERTY(float color2 READ color2 WRITE color2 NOTIFY color2Changed)

public:
    explicit TTestLayer(QObject* parent = nullptr);

    float color1() const { return paramValue<float>(QStringLiteral("color1")); }
    float color2() const { return paramValue<float>(QStringLiteral("color2")); }

public slots:
    void color1(float value);
    void color2(float value);

signals:
    void color1Changed(float value);
    void color2Changed(float value);

private:
    // Exact comparison; on a change stores the value as float, emits
    // paramsChanged and returns true.
    bool setExactParamValue(const QString& name, float value);
};

// The module's node factory: the parent is handed on uncast.
Q_DECL_EXPORT TEBase* createGUI(TEBase* parent);
