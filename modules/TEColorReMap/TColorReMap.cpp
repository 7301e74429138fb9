#include "TColorReMap.h"

TColorReMap::TColorReMap(QObject* parent)
    : TEffectMask(parent)
{
    defineParam<float>(QStringLiteral("color1"), 0.f, true);
    defineParam<float>(QStringLiteral("color2"), 0.f, true);
    finalizeConstructor(QStringLiteral("TColorReMap"), ver(1, 0));
}

void TColorReMap::setcolor1(float value)
{
    if (setParamValue<float>(QStringLiteral("color1"), value))
        emit color1Changed(value);
}

void TColorReMap::setcolor2(float value)
{
    if (setParamValue<float>(QStringLiteral("color2"), value))
        emit color2Changed(value);
}

TEBase* createTColorReMap(TEBase* parent)
{
    return new TColorReMap(qobject_cast<TTreeNode*>(parent));
}
