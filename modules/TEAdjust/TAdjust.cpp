#include "TAdjust.h"

#include "TTreeNode.h"

TAdjust::TAdjust(QObject* parent)
    : TEffectMask(parent)
{
#define ADJUST_PARAM(key) defineParam<float>(QStringLiteral(#key), 0.f, true);
#include "TAdjustParams.def"
#undef ADJUST_PARAM
    finalizeConstructor(QStringLiteral("TAdjust"), ver(1, 0));
}

#define ADJUST_PARAM(key)                                        \
    void TAdjust::set##key(float value)                          \
    {                                                            \
        if (setParamValue<float>(QStringLiteral(#key), value))   \
            emit key##Changed(value);                            \
    }
#include "TAdjustParams.def"
#undef ADJUST_PARAM

TEBase* createTAdjust(TEBase* parent)
{
    return new TAdjust(qobject_cast<TTreeNode*>(parent));
}
