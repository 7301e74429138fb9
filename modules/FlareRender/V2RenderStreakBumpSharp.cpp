/*
 * Draws a streak in two passes over the same image, first a squeezed triangle and then a smaller
 * glow disc. Each pass gets its own map derived from the unchanged element map, so the streak's
 * squeeze does not carry over into the bump.
 */
#include "V2RenderStreakBumpSharp.h"

#include "LightFlare.h"
#include "V2RenderGlowDiscFading.h"
#include "V2RenderGlowTriangle.h"

using LightFlare::mapFloat;

namespace {

// Given to both parts in place of the caller's limit, which is ignored.
constexpr float kSubLimit = 1000000.f;

// Both parts draw unblurred and without composition of their own.
void drawPlain(LightFlare::Map& map)
{
    map.insert(QStringLiteral("gaussianSigmaRelative"), 0.f);
    map.insert(QStringLiteral("blendOptionWithinOut"), 0);
}

} // namespace

V2RenderStreakBumpSharp::Map V2RenderStreakBumpSharp::streakMap(Map map)
{
    const float aspect = mapFloat(map, QStringLiteral("aspectRatio"));
    map.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, -0.4f));
    map.insert(QStringLiteral("aTriangleAt1"), 0.06f);
    map.insert(QStringLiteral("aTriangleAt0"), 0.95f);
    map.insert(QStringLiteral("bTriangleAt1"), 0.01f);
    drawPlain(map);
    return map;
}

V2RenderStreakBumpSharp::Map V2RenderStreakBumpSharp::bumpMap(Map map)
{
    // The bump's scale is relative to the streak's, so both grow together: a bump setting of 0.5
    // gives 0.2, and with a layer scale of 2 the disc is drawn at 0.4.
    const float bump = float(double(mapFloat(map, QStringLiteral("scaleToSpriteBump"))) * 0.4);
    map.insert(QStringLiteral("scaleToSprite"), bump * mapFloat(map, QStringLiteral("scaleToSprite")));
    const float aspect = mapFloat(map, QStringLiteral("aspectRatio"));
    // V2RenderStreakBumpCombo writes this key as -0.5 before calling.
    const float squeeze = mapFloat(map, QStringLiteral("aspectRatioBump"));
    map.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, squeeze));
    map.insert(QStringLiteral("rCenter"), 0.19f);
    map.insert(QStringLiteral("kl_lastSegment"), 4.5f);
    map.insert(QStringLiteral("kq_lastSegment"), 27.7f);
    drawPlain(map);
    return map;
}

QString V2RenderStreakBumpSharp::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    setBlendOptionWithinOut(1);
    V2RenderGlowTriangle streak(edition());
    streak.renderElementFast(image, streakMap(elementMap), groupMap, kSubLimit);
    V2RenderGlowDiscFading bump(edition());
    bump.renderElementFast(image, bumpMap(elementMap), groupMap, kSubLimit);
    return QString();
}
