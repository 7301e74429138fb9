/*
 * Draws a fading disc as a thin stripe by changing its aspect and handing the rest to the fading
 * disc's renderer.
 */
#include "GGlowDiscFadingStripeWorker.h"

#include "GGlowDiscFadingWorker.h"
#include "LightFlare.h"

namespace {

constexpr float kStripeAspect = -0.7f;

} // namespace

GGlowDiscFadingStripeWorker::GGlowDiscFadingStripeWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GGlowDiscFadingStripeWorker::doProc(TSFbo& inOut)
{
    // The squeeze is applied to the node's own parameters first, so the placement already starts
    // from the narrow aspect.
    const QVariantMap map = withPlacement(get_param_sprite_fromParentNode(inOut), stripeMap(params()));
    const QString result = GGlowDiscFadingWorker::render(inOut, map);
    playNice();
    return result;
}

QMap<QString, QVariant> GGlowDiscFadingStripeWorker::stripeMap(QMap<QString, QVariant> map)
{
    const QString aspect = QStringLiteral("aspectRatio");
    map.insert(aspect, LightFlare::squeezeAspect(LightFlare::mapFloat(map, aspect), kStripeAspect));
    return map;
}
