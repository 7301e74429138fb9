/*
 * Draws a disc that is evenly bright up to rCenter and fades to nothing at 0.95, by handing a
 * fixed profile to the general disc painter.
 */
#include "V2RenderGlowDiscFading.h"

#include "LightFlare.h"
#include "V2RenderGlowDisc4.h"

// Four zero radii collapse the inner segments, so a positive rCenter makes the profile start at
// index 4. An rCenter above 0.95 trades places with r6 when the radii are sorted.
V2RenderToThePxlEleNode::Map V2RenderGlowDiscFading::fixedProfile(float rCenter)
{
    return Map{{"r1", 0.f},         {"r2", 0.f},         {"r3", 0.f},         {"r4", 0.f},
               {"r5", rCenter},     {"r6", 0.95f},       {"v0", 1.f},         {"v1", 1.f},
               {"v2", 1.f},         {"v3", 1.f},         {"v4", 1.f},         {"v5", 1.f},
               {"v6", 0.f},         {"powerVal01", 1.f}, {"powerVal12", 1.f}, {"powerVal23", 1.f},
               {"powerVal34", 1.f}, {"powerVal45", 1.f}};
}

QString V2RenderGlowDiscFading::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const Map profile = fixedProfile(LightFlare::mapFloat(fullElementMap, QStringLiteral("rCenter")));
    return V2RenderGlowDisc4::drawProfile(edition(), image, fullElementMap, mode, profile,
                                          points4_mp11_QVector_afterTransform);
}
