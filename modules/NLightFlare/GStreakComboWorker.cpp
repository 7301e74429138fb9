/*
 * Draws a smooth or a sharp streak, chosen by index, with renderers that belong to other workers.
 * Each kind first rewrites the node's parameters, and only then is the placement worked out from
 * them, so changes such as a narrowed aspect count in the placed quad.
 */
#include "GStreakComboWorker.h"

#include "DefaultBlendScope.h"
#include "GGlowDiscFadingStripeWorker.h"
#include "GGlowDiscFadingWorker.h"
#include "GTriangleTwoSpikeWorker.h"
#include "LightFlare.h"

using LightFlare::mapFloat;

namespace {

// The smooth streak: a fading disc of core 0.01 with the node's tail.
QVariantMap smoothStreakMap(QVariantMap map)
{
    // The node's tail is copied to the last-segment keys before stripeMap, which receives the
    // finished disc settings.
    map.insert(QStringLiteral("kl_lastSegment"), mapFloat(map, QStringLiteral("kl")));
    map.insert(QStringLiteral("kq_lastSegment"), mapFloat(map, QStringLiteral("kq")));
    map.insert(QStringLiteral("rCenter"), 0.01f);
    return GGlowDiscFadingStripeWorker::stripeMap(map);
}

} // namespace

GStreakComboWorker::GStreakComboWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GStreakComboWorker::doProc(TSFbo& inOut)
{
    const QVariantMap map = params();
    switch (LightFlare::mapInt(map, QStringLiteral("comboboxcurrentindex"))) {
    case 0:
        GGlowDiscFadingWorker::render(inOut, withPlacement(get_param_sprite_fromParentNode(inOut), smoothStreakMap(map)));
        break;
    case 1:
        GTriangleTwoSpikeWorker::render(
            inOut, withPlacement(get_param_sprite_fromParentNode(inOut), GTriangleTwoSpikeWorker::sharpStreakMap(map)));
        break;
    default:
        // No element: black, so that compositing adds nothing.
        if (!inOut.isEmpty()) {
            const DefaultBlendScope blend;
            inOut = freshElementBuffer(inOut);
        }
        // Leaves without playNice, which only the two drawn kinds call.
        return QString();
    }
    playNice();
    return QString();
}
