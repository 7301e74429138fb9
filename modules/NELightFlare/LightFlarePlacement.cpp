// The layer library's element placement.
#include "LightFlare.h"


#include <cmath>

namespace LightFlare {

namespace {

// Places an element on the line from the image centre through the light, at r times twice their
// distance beyond the light. With the centre at x = 500 and the light at 800, r = 0 gives 800, r =
// -0.5 gives 500 and r = -1 gives 200, the mirrored position. Other relations go to
// elementCenterOffRay.
QPointF elementCenter(int rel, const Map& element, QPointF light, QPointF center, float w, float h)
{
    if (rel != 0)
        return elementCenterOffRay(rel, element, light, center, w, h);
    const QPointF v = light - center;
    const double len = std::sqrt(v.x() * v.x() + v.y() * v.y());
    // A light exactly in the centre has no direction; the zero vector avoids a division by 0 and
    // leaves the element on the light.
    const QPointF u = len == 0.0 ? QPointF() : v / len;
    return light + double(mapFloat(element, QStringLiteral("r"))) * 2.0 * len * u;
}

} // namespace

// Merges a group's and an element's settings into the values for drawing. Scales multiply, while
// angles and blur sigmas add up. Positions are turned from fractions of the image into pixels
// before any distance or angle is taken.
Map cal_paramsTextureLocationEtc_fromEleAndGroupV2(Map groupMap, Map elementMap, float w, float h)
{
    const QPointF light(mapFloat(groupMap, QStringLiteral("x_01_lightSource")) * w,
                        mapFloat(groupMap, QStringLiteral("y_01_lightSource")) * h);
    const QPointF center(0.5 * w, 0.5 * h);
    const float D = determineImageReferenceLength(w, h);
    const int rel = mapInt(elementMap, QStringLiteral("relationToGroupIndex"));
    float S = mapFloat(groupMap, QStringLiteral("scale")) * mapFloat(elementMap, QStringLiteral("scale"));
    const float brightness = 2.f * mapFloat(elementMap, QStringLiteral("brightness"));
    const float A = combineAspect({mapFloat(groupMap, QStringLiteral("aspect")),
                                   mapFloat(elementMap, QStringLiteral("aspect"))});
    // Elements on the ray turn with it; the others keep just the two set orientations.
    const float phi = rel == 0 ? rayAngleDegrees(light, center) : 0.f;
    const float theta = (phi + mapFloat(groupMap, QStringLiteral("orientation"))
                         + mapFloat(elementMap, QStringLiteral("orientation")))
                        / 180.f * kPi;

    // Small-element rule on the shorter side.
    float sigma = mapFloat(groupMap, QStringLiteral("gaussianSigmaRelative"))
                  + mapFloat(elementMap, QStringLiteral("gaussianSigmaRelative"));
    const float size = D * S;
    // The short side as a fraction of the long one, whichever way the element is stretched:
    // aspects 4 and 0.25 both give 0.25.
    const float k = A > 1.f ? 1.f / A : A;
    const float shortSide = k * size;
    // With an aspect of 0.25, a size of 10 has a short side of 2.5 and the scale becomes 0. A size
    // of 20 has 5, so sigma is raised to at least sqrt(4.5454545 / 20) = 0.48.
    if (shortSide < 3.f)
        S = 0.f;
    else if (shortSide < 8.f)
        sigma = std::max(sigma, std::sqrt(4.5454545f / size));

    Map out;
    out.insert(QStringLiteral("brightnessIn01"), brightness);
    out.insert(QStringLiteral("scale"), S);
    out.insert(QStringLiteral("aspectRatio"), A);
    out.insert(QStringLiteral("orientation"), theta);
    out.insert(QStringLiteral("hue"), mapFloat(elementMap, QStringLiteral("hue")));
    out.insert(QStringLiteral("saturation"), mapFloat(elementMap, QStringLiteral("saturation")));
    out.insert(QStringLiteral("gaussianSigmaRelative"), sigma);
    const QPointF P = elementCenter(rel, elementMap, light, center, w, h);
    out.insert(QStringLiteral("ptTextureCenter"), P);
    // Uses S after the rule above, so an element that is too small gets a quad with sides of 0.
    out.insert(QStringLiteral("points4_QList_afterTransform"), cal_pt4_basedOnShapeParameters(P, w, h, D * S, A, theta));
    // Twice the side length around the same centre.
    out.insert(QStringLiteral("points4_QList_2TimeArea_afterTransform"),
               cal_pt4_basedOnShapeParameters(P, w, h, 2.f * D * S, A, theta));
    return out;
}

QList<QVariant> cal_pt4_basedOnShapeParameters(QPointF center, float w, float h, float side, float aspect,
                                               float angle)
{
    // The longer side of the stretched square keeps the element's size.
    if (aspect >= 1.f)
        return quadCorners(center, w, h, side, angle, 1.0 / aspect, 1.0);
    return quadCorners(center, w, h, side, angle, 1.0, aspect);
}

} // namespace LightFlare
