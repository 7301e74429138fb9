/*
 * Draws one of two streaks with a bump, chosen by index, by overwriting a few entries of the
 * node's parameters and calling the matching line flare renderer. The sprite placement travels as
 * a separate argument rather than being merged into the map here. An index outside the two still
 * replaces the image.
 */
#include "GStreakBumpComboWorker.h"

#include "DefaultBlendScope.h"
#include "GAnamorphicLineFlareType1Worker.h"
#include "GAnamorphicLineFlareType2Worker.h"
#include "LightFlare.h"

namespace {

QVariantMap smoothKind(QVariantMap map)
{
    // The bump's scale is passed on under the key for the sub-ray gap. Only the copy of the map
    // changes, not the node's parameters.
    map.insert(QStringLiteral("angleGap_subRays"), LightFlare::mapFloat(map, QStringLiteral("scaleToSpriteBump")));
    map.insert(QStringLiteral("a"), 0.1f);
    map.insert(QStringLiteral("b"), 0.12f);
    map.insert(QStringLiteral("fanWidth"), 1.f);
    return map;
}

QVariantMap sharpKind(QVariantMap map)
{
    map.insert(QStringLiteral("aspectRatioBump"), -0.5f);
    map.insert(QStringLiteral("kl"), 4.5f);
    map.insert(QStringLiteral("kq"), 2.f);
    return map;
}

} // namespace

GStreakBumpComboWorker::GStreakBumpComboWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GStreakBumpComboWorker::doProc(TSFbo& inOut)
{
    const QVariantMap map = params();
    const QVariantMap sprite = get_param_sprite_fromParentNode(inOut);
    switch (LightFlare::mapInt(map, QStringLiteral("comboboxcurrentindex"))) {
    case 0:
        GAnamorphicLineFlareType1Worker::render(inOut, smoothKind(map), sprite);
        break;
    case 1:
        GAnamorphicLineFlareType2Worker::render(inOut, sharpKind(map), sprite);
        break;
    default:
        // No element: black, so that compositing adds nothing.
        if (!inOut.isEmpty()) {
            const DefaultBlendScope blend;
            inOut = freshElementBuffer(inOut);
        }
        break;
    }
    // Reached from every case, the black one included.
    playNice();
    return QString();
}
