/*
 * Draws the smooth bump by handing a star burst a reworked element map. starBurstMap derives the
 * gap angle, bumpShape adjusts the aspect and brightness and writes the fixed ray table, and the
 * burst then does the drawing.
 */
#include "V2RenderStreakBumpSmooth.h"

#include "LightFlare.h"
#include "V2RenderStarBurst.h"

using LightFlare::mapFloat;

V2RenderStreakBumpSmooth::Map V2RenderStreakBumpSmooth::bumpShape(Map map, float gapDegrees)
{
    const float aspect = mapFloat(map, QStringLiteral("aspectRatio"));
    map.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, -0.47f));
    // A gain on the layer's own brightness, so 0.5 becomes 0.65.
    map.insert(QStringLiteral("brightnessToSprite"), double(mapFloat(map, QStringLiteral("brightnessToSprite"))) * 1.3);
    // The layer's softness goes into the table twice, for the rays and for the polygon background,
    // so both follow one setting.
    const float sigma = mapFloat(map, QStringLiteral("gaussianSigmaRelative"));
    const Map rays{{"spikeNum", 2.f},
                   {"subrayNumPerPrimaryAxis", 1.f},
                   {"levelAt0_a_k", 0.5f},
                   {"raysLengthPatternIndex", 1.f},
                   {"angleGap_subRays", gapDegrees},
                   {"patternLengthRelativeRatio", 3.f},
                   {"srandSeedForPRayL", 1.f},
                   {"alphanew_k_powerVal", 2.f},
                   {"rho_k_powerVal", 1.2f},
                   {"rhoExpand_k", 1.f},
                   {"powerVal_LevelAt1", 2.f},
                   {"powerVal_LevelAt0", 2.f},
                   {"smoothKRatio_At0", 2.91f},
                   {"smoothKRatio_At1", 10.f},
                   {"smoothKRatio_powerVal", 0.8f},
                   {"kl", 4.5f},
                   {"kq", 27.7f},
                   {"levelB_b_k", 1.2f},
                   {"levelC_b_k", 1.2f},
                   {"aLevelAt1_base_Background_intensityRatio", 0.77f},
                   {"aLevelAt0_base_Background_intensityRatio", 3.41f},
                   {"sigmaRelativePolygonBackground", sigma},
                   {"kl_polygonBackground", 4.5f},
                   {"kq_polygonBackground", 27.7f},
                   {"polygonbackgroundRelativeBrightness", 0.79f},
                   {"gaussianSigmaRelative", sigma}};
    // Insert replaces existing values, so the table wins over the layer: a spikeNum of 8 in the
    // map becomes 2. Aspect and brightness are not in the table and keep the values set above.
    for (auto it = rays.cbegin(); it != rays.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

V2RenderStreakBumpSmooth::Map V2RenderStreakBumpSmooth::starBurstMap(Map map)
{
    // The gap has to be read before bumpShape, which writes the converted angle under the same
    // key. A gap of 0 still gives 0.8 degrees.
    const float gap = mapFloat(map, QStringLiteral("angleGap_subRays"));
    map = bumpShape(map, gap * 1.6f + 0.8f);
    map.insert(QStringLiteral("StreakBumpSmoothCase"), true);
    map.insert(QStringLiteral("blendOptionWithinOut"), 0);
    return map;
}

QString V2RenderStreakBumpSmooth::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    V2RenderStarBurst burst(edition());
    burst.renderElementFast(image, starBurstMap(elementMap), groupMap, 1000000.f);
    return QString();
}
