/*
 * Expands one parameter list twice, first into definitions in the constructor, then into
 * accessors, so an added entry also needs its declarations in the header.
 */
#include "NBlurSimple.h"

#include "NBlurSimpleWorker.h"
#include "ParamAccessors.h"

NBlurSimple::NBlurSimple(TTreeNode* parent)
    : TTreeNodeLayer(QStringLiteral("NBlurSimple"), ver(1, 0), parent)
{
#define NB_PARAM(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "NBlurSimpleParams.def"
#undef NB_PARAM
}

#define NB_PARAM(Type, key, initial) ZV_PARAM_ACCESSORS(NBlurSimple, Type, key)
#include "NBlurSimpleParams.def"
#undef NB_PARAM

TEBase* createNBlurSimple(TEBase* parent)
{
    // A parent that is no TTreeNode becomes null here.
    return new NBlurSimple(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNBlurSimpleWorker(const QString& name, unsigned a, unsigned b)
{
    return new NBlurSimpleWorker(name, a, b);
}
