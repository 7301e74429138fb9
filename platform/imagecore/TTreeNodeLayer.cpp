/*
 * Gives tree nodes their layer parameters, the blend mode among them. Both constructors register
 * the parameters with their defaults, and accessors generated from the same parameter lists then
 * read and write them. The blend mode has hand-written accessors, because its stored form may be
 * an enum or an int.
 */
#include "TTreeNodeLayer.h"

#include "ParamAccessors.h"

#include <QMetaType>

namespace {

const QString kBlendMode = QStringLiteral("blendMode");

} // namespace

TTreeNodeLayer::TTreeNodeLayer(TTreeNode* parent)
    : TTreeNode(parent)
{
    defineLayerParams();
}

TTreeNodeLayer::TTreeNodeLayer(const QString& className, int version, TTreeNode* parent)
    : TTreeNode(className, version, parent)
{
    defineLayerParams();
}

TTreeNodeLayer::~TTreeNodeLayer() = default;

void TTreeNodeLayer::defineLayerParams()
{
    // Stored as the enum, so setBlendMode() takes its BlendMode branch until an int is put under
    // this key.
    defineParam<BlendMode>(kBlendMode, Normal, true);
    TL_COMMON_PARAMS(TL_PARAM_DEFINE)
#define TL_LAYER_PARAM TL_PARAM_DEFINE
#include "TTreeNodeLayerParams.def"
#undef TL_LAYER_PARAM
}

void TTreeNodeLayer::finalizeConstructor(const QString& className, int version)
{
    // The named construction has already finalized (and a second pass
    // would only overwrite the class defaults with the same map).
    if (!this->className().isEmpty() && this->className() == className)
        return;
    TTreeNode::finalizeConstructor(className, version);
}

int TTreeNodeLayer::blendMode() const
{
    return paramValue<int>(kBlendMode);
}

void TTreeNodeLayer::setBlendMode(int value)
{
    // Keep the form the class stores (the enum, or an int).
    const bool storedAsInt = params().value(kBlendMode).userType() == QMetaType::Int;
    const bool changed = storedAsInt ? setParamValue<int>(kBlendMode, value)
                                     : setParamValue<BlendMode>(kBlendMode, static_cast<BlendMode>(value));
    // A write that reports no change emits no signal.
    if (changed)
        emit blendModeChanged(value);
}

// Second expansion of the lists: what defineLayerParams() turned into definitions becomes
// accessors here, so an entry added to a list gets both.
#define TL_LAYER_PARAM(Type, key, Setter, defaultValue) \
    ZV_PARAM_ACCESSORS_NAMED(TTreeNodeLayer, Type, key, key, Setter, value, setParamValue<Type>)
TL_COMMON_PARAMS(TL_LAYER_PARAM)
#include "TTreeNodeLayerParams.def"
#undef TL_LAYER_PARAM
