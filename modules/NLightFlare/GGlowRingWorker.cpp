/*
 * Draws a ring as a special case of the general disc, with a fixed radial profile.
 */
#include "GGlowRingWorker.h"

#include "GGlowDisc4Worker.h"
#include "V2RenderGlowRing.h"

GGlowRingWorker::GGlowRingWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GGlowRingWorker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GGlowRingWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    const auto& profile = V2RenderGlowRing::fixedProfile();
    // Entries of the profile replace equal keys in map, while placement and other keys pass
    // through.
    for (auto it = profile.cbegin(); it != profile.cend(); ++it)
        map.insert(it.key(), it.value());
    return GGlowDisc4Worker::render(inOut, map);
}
