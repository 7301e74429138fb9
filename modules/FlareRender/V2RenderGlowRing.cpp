/*
 * Draws a ring by feeding one constant profile to the disc painter V2RenderGlowDisc4. Profile
 * entries in the caller's map are not what shapes it.
 */
#include "V2RenderGlowRing.h"

#include "V2RenderGlowDisc4.h"

const V2RenderToThePxlEleNode::Map& V2RenderGlowRing::fixedProfile()
{
    // Built once and handed out by reference. The rise from r4 = 0 to r5 = 0.5 is 0.5 (rho /
    // 0.5)^5, so at rho = 0.25 the value is 0.5 / 32 = 0.0156.
    static const Map profile{{"r1", 0.f},         {"r2", 0.f},         {"r3", 0.f},         {"r4", 0.f},
                             {"r5", 0.5f},        {"r6", 0.95f},       {"v0", 0.f},         {"v1", 0.f},
                             {"v2", 0.f},         {"v3", 0.f},         {"v4", 0.f},         {"v5", 0.5f},
                             {"v6", 0.f},         {"powerVal01", 1.f}, {"powerVal12", 1.f}, {"powerVal23", 1.f},
                             {"powerVal34", 1.f}, {"powerVal45", 5.f}};
    return profile;
}

QString V2RenderGlowRing::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    return V2RenderGlowDisc4::drawProfile(edition(), image, fullElementMap, mode, fixedProfile(),
                                          points4_mp11_QVector_afterTransform);
}
