// The element placement of both editions: the element's centre, scale,
// aspect, rotation, colour, blur and its two drawing quads from the group and
// element maps.
#include "LFEdition.h"
#include "LightFlare.h"

#include <cmath>

using namespace LightFlare;

namespace {

QPointF layerElementCenter(int rel, const Map& element, QPointF light, QPointF center, float w, float h)
{
    if (rel != 0)
        return elementCenterOffRay(rel, element, light, center, w, h);
    const QPointF v = light - center;
    const double len = std::sqrt(v.x() * v.x() + v.y() * v.y());
    const QPointF u = len == 0.0 ? QPointF() : v / len;
    return light + double(mapFloat(element, QStringLiteral("r"))) * 2.0 * len * u;
}

// Mode 0 puts the element 2 r times the light's distance from the centre
// away from the light, along the line through both.
QPointF nodeElementCenter(int mode, const Map& element, QPointF light, QPointF center, float w, float h, float D)
{
    if (mode != 0)
        return elementCenterOffRay(mode, element, light, center, w, h);
    const QPointF v = light - center;
    const float len = float(std::sqrt(v.x() * v.x() + v.y() * v.y()));
    const QPointF u = len == 0.f ? QPointF() : v / double(len);
    const float distance = mapFloat(element, QStringLiteral("r")) * len / (0.5f * D) * D;
    return light + u * double(distance);
}

// The placement of both editions. They differ in the element centre on the
// ray, the layer edition's small-element rule on the shorter side and the
// node edition's group colour for an element of saturation 0.
Map placement(const LFEdition& edition, const Map& groupMap, const Map& elementMap, float w, float h)
{
    const QPointF light(mapFloat(groupMap, QStringLiteral("x_01_lightSource")) * w,
                        mapFloat(groupMap, QStringLiteral("y_01_lightSource")) * h);
    const QPointF center(0.5 * w, 0.5 * h);
    const float D = determineImageReferenceLength(w, h);
    const int mode = mapInt(elementMap, QStringLiteral("relationToGroupIndex"));
    float scale = mapFloat(groupMap, QStringLiteral("scale")) * mapFloat(elementMap, QStringLiteral("scale"));
    const float aspect = combineAspect({mapFloat(groupMap, QStringLiteral("aspect")),
                                        mapFloat(elementMap, QStringLiteral("aspect"))});
    const float base = mode == 0 ? rayAngleDegrees(light, center) : 0.f;
    const float orientation = (base + mapFloat(groupMap, QStringLiteral("orientation"))
                               + mapFloat(elementMap, QStringLiteral("orientation")))
                              / 180.f * kPi;
    float sigma = mapFloat(groupMap, QStringLiteral("gaussianSigmaRelative"))
                  + mapFloat(elementMap, QStringLiteral("gaussianSigmaRelative"));
    if (!edition.nodeSteps()) {
        const float size = D * scale;
        const float k = aspect > 1.f ? 1.f / aspect : aspect;
        const float shortSide = k * size;
        if (shortSide < 3.f)
            scale = 0.f;
        else if (shortSide < 8.f)
            sigma = std::max(sigma, std::sqrt(4.5454545f / size));
    }
    const bool groupColour = edition.nodeSteps() && mapFloat(elementMap, QStringLiteral("saturation")) == 0.f;
    const Map& colour = groupColour ? groupMap : elementMap;
    const QPointF P = edition.nodeSteps() ? nodeElementCenter(mode, elementMap, light, center, w, h, D)
                                          : layerElementCenter(mode, elementMap, light, center, w, h);
    const float size = D * scale;

    Map out;
    out.insert(QStringLiteral("brightnessIn01"), 2.f * mapFloat(elementMap, QStringLiteral("brightness")));
    out.insert(QStringLiteral("scale"), scale);
    out.insert(QStringLiteral("aspectRatio"), aspect);
    out.insert(QStringLiteral("orientation"), orientation);
    out.insert(QStringLiteral("hue"), mapFloat(colour, QStringLiteral("hue")));
    out.insert(QStringLiteral("saturation"), mapFloat(colour, QStringLiteral("saturation")));
    out.insert(QStringLiteral("gaussianSigmaRelative"), sigma);
    out.insert(QStringLiteral("ptTextureCenter"), P);
    out.insert(QStringLiteral("points4_QList_afterTransform"),
               edition.cal_pt4_basedOnShapeParameters(P, w, h, size, aspect, orientation));
    out.insert(QStringLiteral("points4_QList_2TimeArea_afterTransform"),
               edition.cal_pt4_basedOnShapeParameters(P, w, h, 2.f * size, aspect, orientation));
    return out;
}

} // namespace

LFEdition::Map LFEdition::cal_paramsTextureLocationEtc_fromEleAndGroupV2(const Map& groupMap, const Map& elementMap,
                                                                         float w, float h) const
{
    return placement(*this, groupMap, elementMap, w, h);
}

QList<QVariant> LFEdition::cal_pt4_basedOnShapeParameters(QPointF center, float w, float h, float side, float aspect,
                                                          float angle) const
{
    // The node edition stretches only the height; the layer edition keeps the
    // longer side of the stretched square at the element's size.
    if (m_nodeSteps || aspect < 1.f)
        return quadCorners(center, w, h, side, angle, 1.0, aspect);
    return quadCorners(center, w, h, side, angle, 1.0 / aspect, 1.0);
}
