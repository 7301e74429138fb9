/*
 * Draws a streak by turning the element's parameters into a star-burst map and handing it to
 * GStarBurst12Worker. doProc fetches the parameters and the parent's placement and passes both to
 * the static render, which works without a worker object.
 */
#include "GAnamorphicLineFlareType1Worker.h"

#include "GStarBurst12Worker.h"
#include "LightFlare.h"
#include "V2RenderStreakBumpSmooth.h"

using LightFlare::mapFloat;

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
    // The gap is stretched to 8 x gap + 4, so 0 still leaves 4 and 0.5 gives 8.
    const float gap = mapFloat(map, QStringLiteral("angleGap_subRays"));
    return withPlacement(sprite, V2RenderStreakBumpSmooth::bumpShape(map, gap * 8.f + 4.f));
}

QString GAnamorphicLineFlareType1Worker::render(TSFbo& inOut, QMap<QString, QVariant> map,
                                                QMap<QString, QVariant> sprite)
{
    return GStarBurst12Worker::render(inOut, starBurstMap(map, sprite));
}
