#include "TLumora.h"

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

// Getter and setter of every parameter: one call of the parameter API each;
// the setter signals only what setParamValue reports as an announced change.
#define LUMORA_PARAM(Type, key, initial)                                        \
    Type TLumora::key() const { return paramValue<Type>(QStringLiteral(#key)); } \
    void TLumora::set##key(Type value)                                          \
    {                                                                           \
        if (setParamValue<Type>(QStringLiteral(#key), value))                   \
            emit key##Changed(value);                                           \
    }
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
