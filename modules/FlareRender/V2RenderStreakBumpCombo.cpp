/*
 * Picks one of two bump streak renderers by the element's index, after formMap has written the
 * keys that renderer reads. The chosen renderer draws straight into the image, and blending is
 * switched off afterwards whether or not anything was drawn.
 */
#include "V2RenderStreakBumpCombo.h"

#include "GLProg.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderStreakBumpSharp.h"
#include "V2RenderStreakBumpSmooth.h"

V2RenderStreakBumpCombo::Map V2RenderStreakBumpCombo::formMap(Map elementMap, int index)
{
    if (index == 0) {
        elementMap.insert(QStringLiteral("aspectRatioBump"), -0.5f);
        elementMap.insert(QStringLiteral("kl"), 4.5f);
        elementMap.insert(QStringLiteral("kq"), 2.f);
    } else if (index == 1) {
        // In this form the bump size acts as an angle: V2RenderStreakBumpSmooth turns a value of 5
        // into a gap of 5 x 1.6 + 0.8 = 8.8 degrees. The map is a copy, so the caller's keys stay
        // as they were.
        elementMap.insert(QStringLiteral("angleGap_subRays"),
                          LightFlare::mapFloat(elementMap, QStringLiteral("scaleToSpriteBump")));
        elementMap.insert(QStringLiteral("a"), 0.1f);
        elementMap.insert(QStringLiteral("b"), 0.12f);
        elementMap.insert(QStringLiteral("fanWidth"), 1.f);
    }
    return elementMap;
}

QString V2RenderStreakBumpCombo::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    if (image.isEmpty())
        return QStringLiteral("inOut is empty");
    setBlendOptionWithinOut(1);
    const int index = LightFlare::mapInt(elementMap, QStringLiteral("streakbumpcomboboxcurrentindex"));
    const Map form = formMap(elementMap, index);
    if (index == 0) {
        V2RenderStreakBumpSharp sharp(edition());
        sharp.renderElementFast(image, form, groupMap, 1000000.f);
    } else if (index == 1) {
        V2RenderStreakBumpSmooth smooth(edition());
        smooth.renderElementFast(image, form, groupMap, 1000000.f);
    }
    GLProg::disableGlBlending();
    return QString();
}
