/*
 * Defines the layer's parameters and their accessors from one list, included twice under different
 * meanings of NB_PARAM, and provides the factories that the plug-in registers.
 */
#include "NBrightnessContrast.h"

#include "NBrightnessContrastWorker.h"
#include "ParamAccessors.h"

NBrightnessContrast::NBrightnessContrast(TTreeNode* parent)
    : TTreeNodeLayer(QStringLiteral("NBrightnessContrast"), ver(1, 0), parent)
{
#define NB_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "NBrightnessContrastParams.def"
#undef NB_PARAM
}

#define NB_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(NBrightnessContrast, Type, key)
#include "NBrightnessContrastParams.def"
#undef NB_PARAM

TEBase* createNBrightnessContrast(TEBase* parent)
{
    // The cast yields null for a parent of another type, and the layer is then constructed with a
    // null parent.
    return new NBrightnessContrast(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNBrightnessContrastWorker(const QString& name, unsigned a, unsigned b)
{
    return new NBrightnessContrastWorker(name, a, b);
}
