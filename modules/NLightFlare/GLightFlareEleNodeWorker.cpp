#include "GLightFlareEleNodeWorker.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "LFEdition.h"
#include "LightFlare.h"

#include <QVector4D>

#include <cmath>

using LightFlare::kPi;
using LightFlare::mapFloat;

namespace {

// Ray group: the centre on the line from the light source through the image
// centre, r image diagonals away; the element turns with that line.
void placeOnRay(QPointF sprite, float w, float h, float r, float L, QPointF& center, float& orientation)
{
    const double dx = 0.5 * double(w) - sprite.x();
    const double dy = 0.5 * double(h) - sprite.y();
    const float length = float(std::sqrt(dx * dx + dy * dy));
    const QPointF e = length == 0.f ? QPointF() : QPointF(dx, dy) / double(length);
    center = sprite + e * double(r * L);
    const float x = float(dx);
    const float y = float(dy);
    const float lengthF = std::sqrt(x * x + y * y);
    if (lengthF == 0.f)
        return;
    float a = std::acos(-x / lengthF);
    if (y > 0.f)
        a = -a;
    orientation = orientation - (a + kPi);
}

} // namespace

GLightFlareEleNodeWorker::GLightFlareEleNodeWorker(unsigned a, unsigned b)
    : GLightFlareBaseNodeWorker(a, b)
{
}

QString GLightFlareEleNodeWorker::postProc(const TSFbo& processed, TSFbo& target)
{
    DefaultBlendScope blend;
    const float opacity = paramValue<float>(QStringLiteral("opacity"));
    if (opacity < 0.005f || processed.isEmpty() || target.isEmpty())
        return QString();
    blendThroughSelection(processed, target, paramValue<int>(QStringLiteral("blendMode")), opacity);
    return QString();
}

void GLightFlareEleNodeWorker::HSLtoRGB(float* r, float* g, float* b, float hue, float saturation, float lightness)
{
    LightFlare::HSLtoRGB(r, g, b, hue, saturation, lightness);
}

QVariantMap GLightFlareEleNodeWorker::cal_params_fromRelatedToSprite_toRelatedToImg(QVariantMap sprite,
                                                                                     QVariantMap element)
{
    const float w = mapFloat(sprite, QStringLiteral("imgWidth_sprite"));
    const float h = mapFloat(sprite, QStringLiteral("imgHeight_sprite"));
    const QPointF spriteCenter(mapFloat(sprite, QStringLiteral("centerX_sprite")),
                               mapFloat(sprite, QStringLiteral("centerY_sprite")));
    const float L = LightFlare::determineImageReferenceLength(w, h);
    const float orientationSum =
        mapFloat(sprite, QStringLiteral("orientationGrouping")) + mapFloat(element, QStringLiteral("orientationToSprite"));
    float orientation = float(double(orientationSum) / 180.0 * double(kPi));

    QPointF center;
    switch (LightFlare::mapInt(sprite, QStringLiteral("thisNodeType"))) {
    case 1:
        placeOnRay(spriteCenter, w, h, mapFloat(element, QStringLiteral("r")), L, center, orientation);
        break;
    case 2:
        center = spriteCenter + QPointF(mapFloat(element, QStringLiteral("x_offset")) * w,
                                        mapFloat(element, QStringLiteral("y_offset")) * h);
        break;
    case 3: {
        const QPointF location = LightFlare::mapPoint(element, QStringLiteral("elementLocation"));
        center = QPointF(double(w) * location.x(), double(h) * location.y());
        break;
    }
    default:
        break;
    }

    return {{QStringLiteral("scaleTotal"),
             mapFloat(sprite, QStringLiteral("scale_sprite")) * mapFloat(element, QStringLiteral("scaleToSprite"))},
            {QStringLiteral("orientationTotal"), orientation},
            {QStringLiteral("aspectRatioTotal"),
             mapFloat(sprite, QStringLiteral("aspectRatioGrouping"))
                 * cal_aspectCorrectMeaning_fromGUIMeaning(mapFloat(element, QStringLiteral("aspectRatio")))},
            {QStringLiteral("ptTextureCenter"), center},
            {QStringLiteral("imgWidth"), w},
            {QStringLiteral("imgHeight"), h},
            {QStringLiteral("brightnessIn01"), 2.f * mapFloat(element, QStringLiteral("brightnessToSprite"))}};
}

QVariantMap GLightFlareEleNodeWorker::cal_paramsTextureLocationEtc_fromRelatedToImg(QVariantMap placement)
{
    const float w = mapFloat(placement, QStringLiteral("imgWidth"));
    const float h = mapFloat(placement, QStringLiteral("imgHeight"));
    const float size = LightFlare::determineImageReferenceLength(w, h) * mapFloat(placement, QStringLiteral("scaleTotal"));
    const QPointF center = LightFlare::mapPoint(placement, QStringLiteral("ptTextureCenter"));
    return {{QStringLiteral("points4_QList_afterTransform"),
             LFEdition::nodes().cal_pt4_basedOnShapeParameters(center, w, h, size,
                                                        mapFloat(placement, QStringLiteral("aspectRatioTotal")),
                                                        mapFloat(placement, QStringLiteral("orientationTotal")))},
            {QStringLiteral("ptTextureCenter"), center},
            {QStringLiteral("brightnessIn01"), mapFloat(placement, QStringLiteral("brightnessIn01"))},
            {QStringLiteral("scaleInPixels"), size}};
}

QVariantMap GLightFlareEleNodeWorker::cal_paramsTextureLocationEtc_fromRelatedToSprite(QVariantMap sprite,
                                                                                       QVariantMap element)
{
    return cal_paramsTextureLocationEtc_fromRelatedToImg(cal_params_fromRelatedToSprite_toRelatedToImg(sprite, element));
}

TSFbo GLightFlareEleNodeWorker::freshElementBuffer(const TSFbo& like)
{
    GLProg::disableGlBlending();
    GLImFilter fill(LFEdition::nodes().shaderPath("glinitializetexture4chshader.frag"),
                    QStringLiteral(":/imagecore/glshaders/default.vert"));
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
    return fill.render(like.size(), like.internalFormat(), like.scale());
}

QVariantMap GLightFlareEleNodeWorker::withPlacement(const QVariantMap& sprite, QVariantMap element)
{
    const QVariantMap placement = cal_paramsTextureLocationEtc_fromRelatedToSprite(sprite, element);
    for (auto it = placement.cbegin(); it != placement.cend(); ++it)
        element.insert(it.key(), it.value());
    return element;
}

QVariantMap GLightFlareEleNodeWorker::placedParams(const TSFbo& buffer) const
{
    return withPlacement(get_param_sprite_fromParentNode(buffer), params());
}
