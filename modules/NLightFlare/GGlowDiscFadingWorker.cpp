/*
 * Draws a disc with a fixed fading profile by overwriting profile entries in the map and passing
 * it to the general disc renderer.
 */
#include "GGlowDiscFadingWorker.h"

#include "GGlowDisc4Worker.h"
#include "LightFlare.h"
#include "V2RenderGlowDiscFading.h"

GGlowDiscFadingWorker::GGlowDiscFadingWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GGlowDiscFadingWorker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GGlowDiscFadingWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    const auto profile = V2RenderGlowDiscFading::fixedProfile(LightFlare::mapFloat(map, QStringLiteral("rCenter")));
    // insert replaces existing keys, so the profile wins; keys it lacks keep the caller's values.
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        map.insert(it.key(), it.value());
    return GGlowDisc4Worker::render(inOut, map);
}
