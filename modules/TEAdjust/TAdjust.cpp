/*
 * Expands the list in TAdjustParams.def twice, once to define the parameters in the constructor
 * and once for their accessors, so both sets stay in step.
 */
#include "TAdjust.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

TAdjust::TAdjust(QObject* parent)
    : TEffectMask(parent)
{
#define ADJUST_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "TAdjustParams.def"
#undef ADJUST_PARAM
    finalizeConstructor(QStringLiteral("TAdjust"), ver(1, 0));
}

#define ADJUST_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(TAdjust, Type, key)
#include "TAdjustParams.def"
#undef ADJUST_PARAM

TEBase* createTAdjust(TEBase* parent)
{
    return new TAdjust(qobject_cast<TTreeNode*>(parent));
}
