#include "NBlurSimple.h"

#include "NBlurSimpleWorker.h"

NBlurSimple::NBlurSimple(TTreeNode* parent)
    : TTreeNodeLayer(QStringLiteral("NBlurSimple"), ver(1, 0), parent)
{
    defineParam<float>(QStringLiteral("radius"), 0.f, true);
    defineParam<float>(QStringLiteral("tempGuidedFilterRadius"), 4.f, true);
    defineParam<float>(QStringLiteral("tempGuidedFilterSqrtEps"), 0.1f, true);
}

void NBlurSimple::setradius(float value)
{
    if (setParamValue<float>(QStringLiteral("radius"), value))
        emit radiusChanged(value);
}

void NBlurSimple::settempGuidedFilterRadius(float value)
{
    if (setParamValue<float>(QStringLiteral("tempGuidedFilterRadius"), value))
        emit tempGuidedFilterRadiusChanged(value);
}

void NBlurSimple::settempGuidedFilterSqrtEps(float value)
{
    if (setParamValue<float>(QStringLiteral("tempGuidedFilterSqrtEps"), value))
        emit tempGuidedFilterSqrtEpsChanged(value);
}

TEBase* createNBlurSimple(TEBase* parent)
{
    return new NBlurSimple(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNBlurSimpleWorker(const QString& name, unsigned a, unsigned b)
{
    return new NBlurSimpleWorker(name, a, b);
}
