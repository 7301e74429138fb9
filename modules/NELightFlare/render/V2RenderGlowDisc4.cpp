/*
 * Draws a radial brightness profile into a quad of the image with a fragment shader. The element
 * map supplies the profile, which is clamped and sorted, then passed as uniforms together with the
 * tint and the clip and fade circles; the inherited drawElementQuad does the drawing. Renderers
 * with a fixed profile enter through drawProfile, which overlays their entries and runs the same
 * step on a temporary disc. The quad's corners must already be in the map.
 */
#include "V2RenderGlowDisc4.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLShaderProgram>

#include <algorithm>
#include <array>
#include <cmath>

using LightFlare::mapFloat;

namespace {

struct Profile
{
    // Ascending after readProfile; r[0] is never read from the map, so at least one entry is 0.
    std::array<float, 7> r{};
    std::array<float, 7> v{};
    std::array<float, 5> p{};
    int begin = 0; // last index of r that is 0
};

// Only the radii are sorted: v1 to v6 belong to the radii by rank, not to the map's radius of the
// same number.
Profile readProfile(const LightFlare::Map& map)
{
    Profile profile;
    for (int i = 1; i < 7; ++i)
        profile.r[i] = std::max(std::min(mapFloat(map, QStringLiteral("r%1").arg(i)), 1.f), 0.f);
    std::sort(profile.r.begin(), profile.r.end());
    for (int i = 0; i < 7; ++i)
        profile.v[i] = mapFloat(map, QStringLiteral("v%1").arg(i));
    const char* powers[5] = {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"};
    for (int i = 0; i < 5; ++i)
        profile.p[i] = mapFloat(map, QLatin1String(powers[i]));
    // Scans down to the last zero: radii 0, 0, 0, 0.2, 0.5, 0.8, 1 give begin = 2. A result of 6
    // means that all radii are 0.
    profile.begin = 6;
    while (profile.begin > 0 && profile.r[profile.begin] != 0.f)
        --profile.begin;
    return profile;
}

} // namespace

QString V2RenderGlowDisc4::drawProfile(TSFbo& image, Map fullElementMap, int mode, const Map& profile,
                                       QVector<QVector2D>& quadRecord)
{
    // The map came by value, so replacing entries does not touch the caller's copy.
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        fullElementMap.insert(it.key(), it.value());
    V2RenderGlowDisc4 disc;
    disc.V2RenderGlowDisc4::renderElementW4PtsRenderingArea(image, fullElementMap, mode);
    // The temporary disc dies on return, so its quad is handed out here. Its "no drawing" answer
    // is not passed on.
    quadRecord = disc.points4_mp11_QVector_afterTransform;
    return QString();
}

QString V2RenderGlowDisc4::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(LightFlare::shaderPath(mode == 2 ? "lightflareglowdisc4linear.frag" : "lightflareglowdisc4.frag"),
                LightFlare::shaderPath("lightflareelementdraw.vert"));
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    // Recorded before the early return, so callers get the quad even when nothing is drawn.
    points4_mp11_QVector_afterTransform = quad;

    const Profile profile = readProfile(fullElementMap);
    // Past this point the largest radius is above 0.
    if (profile.begin >= 6)
        return QStringLiteral("no drawing");
    const float rMax = profile.r[6];

    float tint[3];
    // The map's hue is a fraction of a full turn: 0.5 becomes 180 degrees.
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * mapFloat(fullElementMap, QStringLiteral("hue")),
                         mapFloat(fullElementMap, QStringLiteral("saturation")), 0.5f);

    const float cr = mapFloat(fullElementMap, QStringLiteral("clip_center_relativermax"));
    const float cw = mapFloat(fullElementMap, QStringLiteral("clip_r_relative01"));
    const float fr = mapFloat(fullElementMap, QStringLiteral("fading_center_relativermax"));
    const float fw = mapFloat(fullElementMap, QStringLiteral("fading_r_relative01"));
    // With rMax = 1 and cr = 0 the centre is at -0.5, so the disc's rim is between 0.5 and 1.5
    // away from it, and e is 0.6.
    const float clipCenter = (-1.5f * cr - 0.5f) * rMax;
    const float nearRim = std::fabs(rMax + clipCenter);
    const float farRim = std::fabs(clipCenter) + rMax;
    const float e = nearRim + 0.1f * (farRim - nearRim);
    const float fadingCenter = (2.f - fr) * rMax;

    image.bind();
    image.bindViewport();
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("rNum", 7);
    p->setUniformValue("rArrayBeginIndex", profile.begin);
    p->setUniformValueArray("rArray", profile.r.data(), 7, 1);
    p->setUniformValueArray("vArray", profile.v.data(), 7, 1);
    p->setUniformValueArray("powerValArray", profile.p.data(), 5, 1);
    p->setUniformValue("kl_lastSegment", mapFloat(fullElementMap, QStringLiteral("kl_lastSegment")));
    p->setUniformValue("kq_lastSegment", mapFloat(fullElementMap, QStringLiteral("kq_lastSegment")));
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValue("rainbowfrequency", mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", mapFloat(fullElementMap, QStringLiteral("saturation")));
    p->setUniformValue("rainbowstart", mapFloat(fullElementMap, QStringLiteral("hue")));
    p->setUniformValue("clip_center_onx", clipCenter);
    // Continuing that example, cw = 1 gives a radius of 0.6, cw = 0.5 gives 1.05, and cw near 0
    // approaches 1.5, which spans the whole disc. Exactly 0 switches clipping off.
    p->setUniformValue("clip_r", e + (farRim - e) * (1.f - cw));
    p->setUniformValue("clip_YN", cw != 0.f);
    p->setUniformValue("fading_center_onx", fadingCenter);
    // For rMax = 1 and fr = 0 the centre is at 2, so fw = 1 gives a radius of 2.7 and fw = 0.5
    // gives 1.35.
    p->setUniformValue("fading_r", 0.9f * (rMax + std::fabs(fadingCenter)) * fw);
    p->setUniformValue("fading_YN", fw != 0.f);
    return drawElementQuad(p, image, quad, blendOption, mode, fullElementMap);
}
