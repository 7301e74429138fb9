#include "TTestLayer.h"

TTestLayer::TTestLayer(QObject* parent)
    : TEffect(parent)
{
    defineParam<float>(QStringLiteral("color1"), 0.f, true);
    defineParam<float>(QStringLiteral("color2"), 0.f, true);
    finalizeConstructor(QStringLiteral("TTestLayer"), ver(1, 0));
}

void TTestLayer::color1(float value)
{
    if (setExactParamValue(QStringLiteral("color1"), value))
        emit color1Changed(value);
}

void TTestLayer::color2(float value)
{
    if (setExactParamValue(QStringLiteral("color2"), value))
        emit color2Changed(value);
}

bool TTestLayer::setExactParamValue(const QString& name, float value)
{
    QVariantMap p = params();
    if (ParamRules::fromVariant<float>(p.value(name)) == value)
        return false;
    p.insert(name, QVariant::fromValue(value));
    setStateValue<QVariantMap>(QStringLiteral("params"), p);
    emit paramsChanged();
    return true;
}

TEBase* createGUI(TEBase* parent)
{
    return new TTestLayer(parent);
}
