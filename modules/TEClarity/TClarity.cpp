/*
 * Expands one parameter list twice, first to define the parameters at construction, then to
 * generate their accessors.
 */
#include "TClarity.h"

#include "ParamAccessors.h"

TClarity::TClarity(QObject* parent)
    : TEffectMask(parent)
{
// The key becomes the lookup string, so it must match the literal in the header's getter.
#define CLARITY_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#define CLARITY_PARAM_REF CLARITY_PARAM
#include "ClarityParams.def"
#undef CLARITY_PARAM_REF
#undef CLARITY_PARAM
    finalizeConstructor(QStringLiteral("TClarity"), ver(1, 0));
}

#define CLARITY_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(TClarity, Type, key)
#define CLARITY_PARAM_REF(Type, key, initial) ZV_PARAM_ACCESSORS_REF(TClarity, Type, key)
#include "ClarityParams.def"
#undef CLARITY_PARAM_REF
#undef CLARITY_PARAM

TEBase* createTClarity(TEBase* parent)
{
    // A null or non-TTreeNode parent reaches the constructor as null.
    return new TClarity(qobject_cast<TTreeNode*>(parent));
}
