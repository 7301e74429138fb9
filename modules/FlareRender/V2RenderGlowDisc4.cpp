/*
 * Reads a radial lightness profile from the map, brings it into a valid order and passes it to a
 * disc shader that covers the element quad. readProfile() and setProfile() are static and keep no
 * state, so other renderers can use the same steps. drawProfile() runs the whole disc with some
 * map entries replaced.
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

V2RenderGlowDisc4::RadialProfile V2RenderGlowDisc4::readProfile(const Map& map)
{
    RadialProfile profile;
    for (int i = 1; i < 7; ++i) {
        const float r = mapFloat(map, QStringLiteral("r%1").arg(i));
        // NaN is turned into 0 first, since it would break the ordering std::sort relies on.
        profile.r[i] = std::isnan(r) ? 0.f : std::max(std::min(r, 1.f), 0.f);
    }
    // Only the radii move; the values keep their key order. With r1 0.6 and r2 0.3, v1 ends up at
    // the smaller radius.
    std::sort(profile.r.begin(), profile.r.end());
    for (int i = 0; i < 7; ++i)
        profile.v[i] = mapFloat(map, QStringLiteral("v%1").arg(i));
    const char* powers[5] = {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"};
    for (int i = 0; i < 5; ++i)
        profile.p[i] = mapFloat(map, QLatin1String(powers[i]));
    profile.begin = 6;
    // Finds the last zero radius from outside inwards: 0, 0, 0, 0, 0, 0.3, 0.95 gives 4. r[0] is
    // always 0, so the search ends there at the latest.
    while (profile.begin > 0 && profile.r[profile.begin] != 0.f)
        --profile.begin;
    return profile;
}

void V2RenderGlowDisc4::setProfile(QOpenGLShaderProgram* p, const RadialProfile& profile, const Map& fullElementMap,
                                   float lastSegmentReach)
{
    p->setUniformValue("rNum", 7);
    p->setUniformValue("rArrayBeginIndex", profile.begin);
    p->setUniformValueArray("rArray", profile.r.data(), 7, 1);
    p->setUniformValueArray("vArray", profile.v.data(), 7, 1);
    p->setUniformValueArray("powerValArray", profile.p.data(), 5, 1);
    p->setUniformValue("kl_lastSegment", mapFloat(fullElementMap, QStringLiteral("kl_lastSegment")));
    p->setUniformValue("kq_lastSegment", mapFloat(fullElementMap, QStringLiteral("kq_lastSegment")));
    p->setUniformValue("lastSegmentReach", lastSegmentReach);
}

QString V2RenderGlowDisc4::drawProfile(const LFEdition& edition, TSFbo& image, Map fullElementMap, int mode,
                                       const Map& profile,
                                       QVector<QVector2D>& quadRecord)
{
    // The map was passed by value, so replacing entries leaves the caller's map as it was.
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        fullElementMap.insert(it.key(), it.value());
    V2RenderGlowDisc4 disc(edition);
    disc.V2RenderGlowDisc4::renderElementW4PtsRenderingArea(image, fullElementMap, mode);
    quadRecord = disc.points4_mp11_QVector_afterTransform;
    return QString();
}

QString V2RenderGlowDisc4::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(edition().shaderPath(mode == 2 ? "lightflareglowdisc4linear.frag" : "lightflareglowdisc4.frag"),
                edition().shaderPath("lightflareelementdraw.vert"));
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;

    const RadialProfile profile = readProfile(fullElementMap);
    // Returns before image is bound, so there is nothing to release; the quad is already recorded.
    if (profile.begin >= 6)
        return QStringLiteral("no drawing");
    const float rMax = profile.r[6];

    image.bind();
    image.bindViewport();
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    // With an outermost radius of 0.8, the last segment reaches 0.8 in the node edition's mode 2
    // and 1.2 otherwise.
    setProfile(p, profile, fullElementMap, edition().nodeSteps() && mode == 2 ? 1.f : 1.5f);
    setColourAndCircles(p, fullElementMap, rMax);
    return drawElementQuad(edition(), p, image, quad, blendOption, mode, fullElementMap);
}
