/*
 * Defines the layer's parameters and accessors by including one list, TestLayerParams.def, under
 * two macro definitions, so an entry there gets both its initial value and its setter. The setters
 * go through setExactParamValue, which edits a copy of the params map and stores it back whole.
 */
#include "TTestLayer.h"

#include "ParamAccessors.h"

TTestLayer::TTestLayer(QObject* parent)
    : TEffect(parent)
{
#define TESTLAYER_PARAM_NAMED(Type, key, initial, setter, argument) \
    defineParam<Type>(QStringLiteral(#key), initial, true);
#include "TestLayerParams.def"
#undef TESTLAYER_PARAM_NAMED
    finalizeConstructor(QStringLiteral("TTestLayer"), ver(1, 0));
}

#define TESTLAYER_PARAM_NAMED(Type, key, initial, setter, argument) \
    ZV_PARAM_ACCESSORS_NAMED(TTestLayer, Type, key, key, setter, argument, setExactParamValue)
#include "TestLayerParams.def"
#undef TESTLAYER_PARAM_NAMED

bool TTestLayer::setExactParamValue(const QString& name, float value)
{
    QVariantMap p = params();
    // NaN is unequal to itself, so writing it counts as a change each time.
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
