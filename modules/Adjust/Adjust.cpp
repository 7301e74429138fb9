/*
 * Builds the layer's parameter set and its accessors from the shared list AdjustParams.def,
 * included once for each meaning of its macro. The two free functions are the entry points the
 * plug-in hands to the registry.
 */
#include "Adjust.h"

#include "AdjustWorker.h"
#include "ParamAccessors.h"

Adjust::Adjust(TTreeNode* parent)
    : TTreeNodeLayer(parent)
{
#define ADJUST_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "AdjustParams.def"
#undef ADJUST_PARAM
    finalizeConstructor(QStringLiteral("Adjust"), ver(1, 0));
}

#define ADJUST_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(Adjust, Type, key)
#include "AdjustParams.def"
#undef ADJUST_PARAM

TEBase* createAdjust(TEBase* parent)
{
    return new Adjust(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createAdjustWorker(const QString& name, unsigned a, unsigned b)
{
    return new AdjustWorker(name, a, b);
}
