#include "GAnamorphicLineFlareType1Worker.h"

#include "GStarBurst12Worker.h"
#include "LightFlare.h"

#include <utility>

using LightFlare::mapFloat;

namespace {

constexpr float kStreakAspect = -0.47f;

} // namespace

GAnamorphicLineFlareType1Worker::GAnamorphicLineFlareType1Worker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GAnamorphicLineFlareType1Worker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, params(), get_param_sprite_fromParentNode(inOut));
    playNice();
    return result;
}

QMap<QString, QVariant> GAnamorphicLineFlareType1Worker::starBurstMap(QMap<QString, QVariant> map,
                                                                      const QMap<QString, QVariant>& sprite)
{
    const float aspect = cal_aspectCorrectMeaning_fromGUIMeaning(mapFloat(map, QStringLiteral("aspectRatio")))
                         * cal_aspectCorrectMeaning_fromGUIMeaning(kStreakAspect);
    map.insert(QStringLiteral("aspectRatio"), cal_aspectGUIMeaning_fromCorrectMeaning(aspect));
    map.insert(QStringLiteral("brightnessToSprite"),
               double(mapFloat(map, QStringLiteral("brightnessToSprite"))) * 1.3);
    const float softness = mapFloat(map, QStringLiteral("gaussianSigmaRelative"));
    const float gap = mapFloat(map, QStringLiteral("angleGap_subRays"));
    const std::pair<const char*, float> rays[] = {
        {"spikeNum", 2.f},
        {"subrayNumPerPrimaryAxis", 1.f},
        {"levelAt0_a_k", 0.5f},
        {"raysLengthPatternIndex", 1.f},
        {"angleGap_subRays", gap * 8.f + 4.f},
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
        {"sigmaRelativePolygonBackground", softness},
        {"kl_polygonBackground", 4.5f},
        {"kq_polygonBackground", 27.7f},
        {"polygonbackgroundRelativeBrightness", 0.79f},
        {"gaussianSigmaRelative", softness},
    };
    for (const auto& ray : rays)
        map.insert(QLatin1String(ray.first), ray.second);
    return withPlacement(sprite, map);
}

QString GAnamorphicLineFlareType1Worker::render(TSFbo& inOut, QMap<QString, QVariant> map,
                                                QMap<QString, QVariant> sprite)
{
    return GStarBurst12Worker::render(inOut, starBurstMap(map, sprite));
}
