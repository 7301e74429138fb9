/*
 * Supplies flare workers with the placement of their group and composites images with the node's
 * own transform. A worker reads the sprite map to place its element; blending goes through
 * blendPlaced, directly or after blendThroughSelection has limited the source.
 */
#include "GLightFlareBaseNodeWorker.h"

#include "GLightFlareGroupingWorker.h"
#include "LightFlare.h"
#include "LightFlareLayerBlend.h"
#include "TNode.h"

GLightFlareBaseNodeWorker::GLightFlareBaseNodeWorker(unsigned a, unsigned b)
    : TNodeWorker(a, b)
{
}

QVariantMap GLightFlareBaseNodeWorker::get_param_sprite_fromParentNode(const TSFbo& inOut) const
{
    // The cast yields null for a missing parent or one of another class, and then the neutral map
    // below is used.
    if (auto* group = qobject_cast<GLightFlareGroupingWorker*>(parent()))
        return group->paramSprite();
    const int w = inOut.width();
    const int h = inOut.height();
    // Holds the keys an ungrouped element needs, with scale and aspect 1 and no rotation. A 1920 x
    // 1080 buffer puts the light source at 960, 540.
    return {{QStringLiteral("imgWidth_sprite"), w},
            {QStringLiteral("imgHeight_sprite"), h},
            {QStringLiteral("centerX_sprite"), float(w) * 0.5f},
            {QStringLiteral("centerY_sprite"), float(h) * 0.5f},
            {QStringLiteral("scale_sprite"), 1.0},
            {QStringLiteral("aspectRatioGrouping"), 1.f},
            {QStringLiteral("orientationGrouping"), 0.f},
            {QStringLiteral("thisNodeType"), 3}};
}

float GLightFlareBaseNodeWorker::cal_aspectCorrectMeaning_fromGUIMeaning(float g)
{
    return LightFlare::cal_aspectCorrectMeaning_fromGUIMeaning(g);
}

float GLightFlareBaseNodeWorker::cal_aspectGUIMeaning_fromCorrectMeaning(float a)
{
    return LightFlare::cal_aspectGUIMeaning_fromCorrectMeaning(a);
}

void GLightFlareBaseNodeWorker::blendPlaced(const TSFbo& source, TSFbo& target, int blendMode, float opacity) const
{
    LightFlare::blendOntoTarget(source, paramValue<QPointF>(QStringLiteral("translate")),
                                paramValue<float>(QStringLiteral("scale")), paramValue<float>(QStringLiteral("rotate")),
                                blendMode, opacity, target);
}

void GLightFlareBaseNodeWorker::blendThroughSelection(const TSFbo& source, TSFbo& target, int blendMode,
                                                      float opacity)
{
    // The selections take source and put their result into working, which starts from target; any
    // other "selType" passes source on whole.
    TSFbo working = target;
    switch (paramValue<int>(QStringLiteral("selType"))) {
    case TNode::COLOR:
        colorSelection(source, working);
        break;
    case TNode::LUM:
        lumSelection(source, working);
        break;
    case TNode::SPOT:
        spotSelection(source, working);
        break;
    case TNode::GRADIENT:
        gradientSelection(source, working);
        break;
    default:
        working = source;
        break;
    }
    // Selection comes before the transform, so it works on source as yet unmoved, unscaled and
    // unrotated.
    blendPlaced(working, target, blendMode, opacity);
}
