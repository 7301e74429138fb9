/*
 * Builds the effect from ColorReMapParams.def, included twice so that one list yields both the
 * constructor's parameter definitions and the property accessors.
 */
#include "TColorReMap.h"

#include "ParamAccessors.h"

TColorReMap::TColorReMap(QObject* parent)
    : TEffectMask(parent)
{
// #key turns each entry's key into its parameter name.
#define REMAP_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "ColorReMapParams.def"
#undef REMAP_PARAM
    finalizeConstructor(QStringLiteral("TColorReMap"), ver(1, 0));
}

#define REMAP_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(TColorReMap, Type, key)
#include "ColorReMapParams.def"
#undef REMAP_PARAM

TEBase* createTColorReMap(TEBase* parent)
{
    return new TColorReMap(qobject_cast<TTreeNode*>(parent));
}
