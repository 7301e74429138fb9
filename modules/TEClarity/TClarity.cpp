#include "TClarity.h"

TClarity::TClarity(QObject* parent)
    : TEffectMask(parent)
{
    defineParam<float>(QStringLiteral("blur"), 0.f, true);
    defineParam<QUrl>(QStringLiteral("myTexture1"), QUrl(), true);
    defineParam<QUrl>(QStringLiteral("myTexture2"), QUrl(), true);
    finalizeConstructor(QStringLiteral("TClarity"), ver(1, 0));
}

void TClarity::setblur(float value)
{
    if (setParamValue<float>(QStringLiteral("blur"), value))
        emit blurChanged(value);
}

void TClarity::setmyTexture1(const QUrl& value)
{
    if (setParamValue<QUrl>(QStringLiteral("myTexture1"), value))
        emit myTexture1Changed(value);
}

void TClarity::setmyTexture2(const QUrl& value)
{
    if (setParamValue<QUrl>(QStringLiteral("myTexture2"), value))
        emit myTexture2Changed(value);
}

TEBase* createTClarity(TEBase* parent)
{
    return new TClarity(qobject_cast<TTreeNode*>(parent));
}
