/*
 * Draws a sharp streak and a small fading disc from one parameter map and adds their light. doProc
 * supplies the parameters and the parent's placement; the static render derives a map for each
 * part, draws each into its own buffer and puts the sum into inOut.
 */
#include "GAnamorphicLineFlareType2Worker.h"

#include "GGlowDiscFadingWorker.h"
#include "GTriangleTwoSpikeWorker.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"

using LightFlare::mapFloat;

GAnamorphicLineFlareType2Worker::GAnamorphicLineFlareType2Worker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GAnamorphicLineFlareType2Worker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, params(), get_param_sprite_fromParentNode(inOut));
    playNice();
    return result;
}

// map is taken by value, so the changes made here stay out of the caller's map.
QMap<QString, QVariant> GAnamorphicLineFlareType2Worker::bumpMap(QMap<QString, QVariant> map)
{
    const float bumpScale = float(double(mapFloat(map, QStringLiteral("scaleToSpriteBump"))) * 0.4);
    // The old scale is read before insert overwrites it: a bump scale of 0.5 and an element scale
    // of 0.6 give 0.2 x 0.6 = 0.12.
    map.insert(QStringLiteral("scaleToSprite"), bumpScale * mapFloat(map, QStringLiteral("scaleToSprite")));
    map.insert(QStringLiteral("aspectRatio"),
               LightFlare::squeezeAspect(mapFloat(map, QStringLiteral("aspectRatio")),
                                         mapFloat(map, QStringLiteral("aspectRatioBump"))));
    map.insert(QStringLiteral("rCenter"), 0.19f);
    map.insert(QStringLiteral("kl_lastSegment"), 4.5f);
    map.insert(QStringLiteral("kq_lastSegment"), 27.7f);
    return map;
}

QString GAnamorphicLineFlareType2Worker::render(TSFbo& inOut, QMap<QString, QVariant> map,
                                                QMap<QString, QVariant> sprite)
{
    if (inOut.isEmpty())
        return QString();
    TSFbo streak = freshElementBuffer(inOut);
    TSFbo bump = freshElementBuffer(inOut);
    GTriangleTwoSpikeWorker::render(streak, withPlacement(sprite, GTriangleTwoSpikeWorker::sharpStreakMap(map)));
    GGlowDiscFadingWorker::render(bump, withPlacement(sprite, bumpMap(map)));
    // The streak buffer receives the sum, so it is the one handed to inOut.
    LightFlare::addLightOnto(bump, streak);
    inOut = streak;
    return QString();
}
