/*
 * Builds a star from several streaks on a separate canvas and then puts the finished canvas onto
 * the element quad. streakAngles supplies the directions, V2RenderGlowTriangle draws each streak,
 * and LFSpriteCanvas makes, softens and places the canvas.
 */
#include "V2RenderNorthStar.h"

#include "LFSpriteCanvas.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderGlowTriangle.h"

std::vector<float> V2RenderNorthStar::streakAngles(float spikeNum)
{
    std::vector<float> angles;
    const float n = spikeNum * 0.5f;
    // Written as a negated test so that NaN ends here too, before the division below.
    if (!(n > 0.f))
        return angles;
    // Each streak has two tips, so half a turn is enough: 6 tips give 0, 60 and 120 degrees. An
    // odd 5 gives n = 2.5 and a step of 72, hence three streaks at 0, 72 and 144.
    const float step = 180.f / n;
    for (int i = 0; float(i) < n; ++i)
        angles.push_back(float(i) * step);
    return angles;
}

QString V2RenderNorthStar::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    Q_UNUSED(mode);
    TSFbo canvas = LFSpriteCanvas::make(edition(), image.internalFormat());
    const Map group = LFSpriteCanvas::groupMap(fullElementMap);
    Map streak = LFSpriteCanvas::streakMap(fullElementMap, 0.015f, 0.f, 1);
    V2RenderGlowTriangle triangle(edition());
    for (float angle : streakAngles(LightFlare::mapFloat(fullElementMap, QStringLiteral("spikeNum")))) {
        streak.insert(QStringLiteral("orientationToSprite"), angle);
        triangle.renderElementW4PtsRenderingArea(canvas,
                                                 get_params_fullForElement(edition(), group, streak,
                                                                           LFSpriteCanvas::kSide,
                                                                           LFSpriteCanvas::kSide),
                                                 2);
    }
    LFSpriteCanvas::soften(edition(), canvas, fullElementMap);
    LFSpriteCanvas::drawOnQuad(edition(), canvas, image, fullElementMap);
    return QString();
}
