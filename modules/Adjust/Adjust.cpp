#include "Adjust.h"

#include "AdjustWorker.h"

Adjust::Adjust(TTreeNode* parent)
    : TTreeNodeLayer(parent)
{
#define ADJUST_PARAM(key, initial) defineParam<float>(QStringLiteral(#key), initial, true);
#include "AdjustParams.def"
#undef ADJUST_PARAM
    finalizeConstructor(QStringLiteral("Adjust"), ver(1, 0));
}

#define ADJUST_PARAM(key, initial)                               \
    void Adjust::set##key(float value)                           \
    {                                                            \
        if (setParamValue<float>(QStringLiteral(#key), value))   \
            emit key##Changed(value);                            \
    }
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
