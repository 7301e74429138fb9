#include "NBrightnessContrast.h"

#include "NBrightnessContrastWorker.h"

NBrightnessContrast::NBrightnessContrast(TTreeNode* parent)
    : TTreeNodeLayer(QStringLiteral("NBrightnessContrast"), ver(1, 0), parent)
{
    defineParam<float>(QStringLiteral("brightness"), 0.f, true);
    defineParam<float>(QStringLiteral("contrast"), 0.f, true);
}

void NBrightnessContrast::setbrightness(float value)
{
    if (setParamValue<float>(QStringLiteral("brightness"), value))
        emit brightnessChanged(value);
}

void NBrightnessContrast::setcontrast(float value)
{
    if (setParamValue<float>(QStringLiteral("contrast"), value))
        emit contrastChanged(value);
}

TEBase* createNBrightnessContrast(TEBase* parent)
{
    return new NBrightnessContrast(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNBrightnessContrastWorker(const QString& name, unsigned a, unsigned b)
{
    return new NBrightnessContrastWorker(name, a, b);
}
