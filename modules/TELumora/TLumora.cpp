#include "TLumora.h"

#include "ParamAccessors.h"
#include "PresetToV20.h"

namespace {

const QString kLowResolutionMode = QStringLiteral("lowResolutionMode");

} // namespace

TLumora::TLumora(QObject* parent) : TEffectMask(parent)
{
    // Every parameter with its default from the table and the flag true.
#define LUMORA_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "LumoraParams.def"
#undef LUMORA_PARAM

    defineState<bool>(kLowResolutionMode, false, false);
    finalizeConstructor(QStringLiteral("TLumora"), TEBase::ver(2, 0));
    addPresetConvertor(TEBase::ver(0, 0), TEBase::ver(2, 0), presetToV20);
}

TLumora::~TLumora() = default;

// Getter and setter of every parameter (ParamAccessors.h).
#define LUMORA_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(TLumora, Type, key)
#include "LumoraParams.def"
#undef LUMORA_PARAM

bool TLumora::lowResolutionMode() const
{
    return stateValue<bool>(kLowResolutionMode);
}

void TLumora::setLowResolutionMode(bool lowResolutionMode)
{
    if (setStateValue<bool>(kLowResolutionMode, lowResolutionMode))
        emit lowResolutionModeChanged(lowResolutionMode);
}

TEBase* createTLumora(TEBase* parent)
{
    // The meta-object test of qobject_cast<TTreeNode*>, by class name.
    QObject* treeNode = parent && parent->inherits("TTreeNode") ? parent : nullptr;
    return new TLumora(treeNode);
}
