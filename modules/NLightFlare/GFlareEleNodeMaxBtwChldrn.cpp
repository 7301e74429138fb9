/*
 * Gives the node its label, linear dodge blending and neutral scale and brightness, and creates
 * the worker that does the rendering.
 */
#include "GFlareEleNodeMaxBtwChldrn.h"

#include "GFlareEleNodeMaxBtwChldrnWorker.h"

GFlareEleNodeMaxBtwChldrn::GFlareEleNodeMaxBtwChldrn(TImproc* parent, unsigned id)
    : GLightFlareElement(parent, id)
{
    setParamValue<QString>(QStringLiteral("text"), QStringLiteral("Max Btw Chldrn DeveloperUse"));
    setParamValue<TNode::BlendMode>(QStringLiteral("blendMode"), TNode::LinearDodge);
    setParamValue(QStringLiteral("scaleToSprite"), 1.f);
    setParamValue(QStringLiteral("brightnessToSprite"), 1.f);
    // Comes last, after the defaults of this class have replaced those set by the base
    // constructors.
    finalizeTNodeClass(QStringLiteral("GFlareEleNodeMaxBtwChldrn"));
}

TImprocWorker* GFlareEleNodeMaxBtwChldrn::createImproc()
{
    return new GFlareEleNodeMaxBtwChldrnWorker(0, 0);
}

NLF_DEFINE_FACTORIES(GFlareEleNodeMaxBtwChldrn)
