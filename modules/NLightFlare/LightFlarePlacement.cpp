// The node library's second-generation element placement: the element's
// centre, scale, aspect, rotation, colour, blur and its two drawing quads
// from the group and element maps.
#include "LightFlare.h"


#include <cmath>

namespace LightFlare {

namespace {

// Mode 0 puts the element 2 r times the light's distance from the centre
// away from the light, along the line through both.
QPointF elementCenter(int mode, const Map& element, QPointF light, QPointF center, float w, float h, float D)
{
    if (mode != 0)
        return elementCenterOffRay(mode, element, light, center, w, h);
    const QPointF v = light - center;
    const float len = float(std::sqrt(v.x() * v.x() + v.y() * v.y()));
    // A light exactly at the centre has no direction. The zero vector avoids dividing by zero and
    // leaves the element on the light.
    const QPointF u = len == 0.f ? QPointF() : v / double(len);
    // D cancels out, leaving 2 * r * len. With the light 100 pixels from the centre, r = 0.5 puts
    // the element 100 pixels further out, r = -0.5 puts it on the centre and r = -1 mirrors the
    // light through the centre.
    const float distance = mapFloat(element, QStringLiteral("r")) * len / (0.5f * D) * D;
    return light + u * double(distance);
}

} // namespace

Map cal_paramsTextureLocationEtc_fromEleAndGroupV2(Map groupMap, Map elementMap, float w, float h)
{
    // The light is stored as fractions of the frame and turned into pixels here, so every point
    // below shares the pixel space of w and h.
    const QPointF light(mapFloat(groupMap, QStringLiteral("x_01_lightSource")) * w,
                        mapFloat(groupMap, QStringLiteral("y_01_lightSource")) * h);
    const QPointF center(0.5f * w, 0.5f * h);
    const float D = determineImageReferenceLength(w, h);
    const int mode = mapInt(elementMap, QStringLiteral("relationToGroupIndex"));
    const float scale = mapFloat(groupMap, QStringLiteral("scale")) * mapFloat(elementMap, QStringLiteral("scale"));
    const float aspect = combineAspect({mapFloat(groupMap, QStringLiteral("aspect")),
                                        mapFloat(elementMap, QStringLiteral("aspect"))});
    // Only mode 0 turns the element along with the line from centre to light; other modes use just
    // the two stored orientations.
    const float base = mode == 0 ? rayAngleDegrees(light, center) : 0.f;
    // The sum is in degrees and the result in radians: 30 + 45 + 15 = 90 becomes about 1.571.
    const float orientation = (base + mapFloat(groupMap, QStringLiteral("orientation"))
                               + mapFloat(elementMap, QStringLiteral("orientation")))
                              / 180.f * kPi;
    // An element saturation of exactly 0 means "use the group's colour". Hue and saturation switch
    // together, so an element hue has no effect without an element saturation.
    const bool groupColour = mapFloat(elementMap, QStringLiteral("saturation")) == 0.f;
    const Map& colour = groupColour ? groupMap : elementMap;
    const QPointF P = elementCenter(mode, elementMap, light, center, w, h, D);
    const float size = D * scale;

    Map out;
    out.insert(QStringLiteral("brightnessIn01"), 2.f * mapFloat(elementMap, QStringLiteral("brightness")));
    out.insert(QStringLiteral("scale"), scale);
    out.insert(QStringLiteral("aspectRatio"), aspect);
    out.insert(QStringLiteral("orientation"), orientation);
    out.insert(QStringLiteral("hue"), mapFloat(colour, QStringLiteral("hue")));
    out.insert(QStringLiteral("saturation"), mapFloat(colour, QStringLiteral("saturation")));
    // Blur adds up over group and element, whereas scale multiplies: group 0.5 and element 0.4
    // give scale 0.2.
    out.insert(QStringLiteral("gaussianSigmaRelative"),
               mapFloat(groupMap, QStringLiteral("gaussianSigmaRelative"))
                   + mapFloat(elementMap, QStringLiteral("gaussianSigmaRelative")));
    out.insert(QStringLiteral("ptTextureCenter"), P);
    out.insert(QStringLiteral("points4_QList_afterTransform"),
               cal_pt4_basedOnShapeParameters(P, w, h, size, aspect, orientation));
    // Built with twice the side length of the quad above, around the same centre and with the same
    // aspect and angle.
    out.insert(QStringLiteral("points4_QList_2TimeArea_afterTransform"),
               cal_pt4_basedOnShapeParameters(P, w, h, 2.f * size, aspect, orientation));
    return out;
}

QList<QVariant> cal_pt4_basedOnShapeParameters(QPointF center, float w, float h, float side, float aspect,
                                               float angle)
{
    // quadCorners takes the angle before the aspect, the reverse of this function's order. Both
    // are plain numbers, so swapping them would still compile.
    return quadCorners(center, w, h, side, angle, 1.0, aspect);
}

} // namespace LightFlare
