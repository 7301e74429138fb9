/*
 * Holds the effect's parameters and its two view states. The table VelarteParams.def is expanded
 * twice, once to define each parameter with its default and once to generate its accessors, so an
 * entry added there gets both. The two states have accessors written by hand, whose setters emit
 * the change signal only when setStateValue returns true.
 */
#include "TVelarte.h"

#include "ParamAccessors.h"
#include "PresetToV20.h"
#include "TVelarteWorker.h"

namespace {

const QString kShowPainting = QStringLiteral("showPainting");
const QString kLowResolutionMode = QStringLiteral("lowResolutionMode");

} // namespace

TVelarte::TVelarte(QObject* parent) : TEffectMask(parent)
{
    // Every parameter with its default from the table and the flag true.
#define VELARTE_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "VelarteParams.def"
#undef VELARTE_PARAM

    defineState<bool>(kShowPainting, true, false);
    defineState<bool>(kLowResolutionMode, false, false);
    finalizeConstructor(QStringLiteral("TVelarte"), TEBase::ver(2, 0));
    addPresetConvertor(TEBase::ver(0, 0), TEBase::ver(2, 0), presetToV20, presetV0Keys());
}

TVelarte::~TVelarte() = default;

// Getter and setter of every parameter (ParamAccessors.h).
#define VELARTE_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(TVelarte, Type, key)
#include "VelarteParams.def"
#undef VELARTE_PARAM

bool TVelarte::showPainting() const
{
    return stateValue<bool>(kShowPainting);
}

void TVelarte::setShowPainting(bool showPainting)
{
    if (setStateValue<bool>(kShowPainting, showPainting))
        emit showPaintingChanged(showPainting);
}

bool TVelarte::lowResolutionMode() const
{
    return stateValue<bool>(kLowResolutionMode);
}

void TVelarte::setLowResolutionMode(bool lowResolutionMode)
{
    if (setStateValue<bool>(kLowResolutionMode, lowResolutionMode))
        emit lowResolutionModeChanged(lowResolutionMode);
}

TEBase* createTVelarte(TEBase* parent)
{
    // The meta-object test of qobject_cast<TTreeNode*>, by class name.
    QObject* treeNode = parent && parent->inherits("TTreeNode") ? parent : nullptr;
    // A parent that is null or no TTreeNode is dropped; the effect then has no QObject parent, and
    // the caller must see to its deletion.
    return new TVelarte(treeNode);
}
