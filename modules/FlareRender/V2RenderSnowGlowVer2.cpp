/*
 * Draws a bundle of streaks and a round halo on a sprite canvas, then softens the canvas and
 * places it on the element quad. layout turns the map's numbers and seeds into parallel lists of
 * angles and scales, and the draw method walks both lists by one index. Equal seeds and settings
 * give the same layout again, so the glow holds still from draw to draw.
 */
#include "V2RenderSnowGlowVer2.h"

#include "LFSeededRandom.h"
#include "LFSpriteCanvas.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderGlowDiscFading.h"
#include "V2RenderGlowTriangle.h"

#include <cmath>

using LightFlare::mapFloat;

namespace {

// count entries of 1 - spread u from the scale seed; spread 0 uses no seed.
std::vector<float> scales(int count, float spread, float seed)
{
    // With spread 0.5, a random u of 0.4 gives the scale 0.8. No streak is lengthened, since the
    // spread is only subtracted from 1.
    std::vector<float> list;
    if (spread == 0.f) {
        list.assign(size_t(std::max(count, 0)), 1.f);
        return list;
    }
    LFSeededRandom random(seed, true);
    for (int j = 0; j < count; ++j)
        list.push_back(1.f - spread * random.u());
    return list;
}

std::vector<float> evenAngles(int count)
{
    std::vector<float> list;
    if (count <= 0)
        return list;
    // Half a turn is shared out because a streak reaches to both sides of the centre: 6 streaks
    // stand 30 degrees apart, from 0 to 150.
    const float step = float(180.0 / count);
    for (int j = 0; j < count; ++j)
        list.push_back(float(j) * step);
    return list;
}

// ceil(sub) angles around each of ceil(half) axes, each up to jitter off it.
std::vector<float> jitteredAngles(float half, float sub, float factor, float seed)
{
    std::vector<float> list;
    if (!(half > 0.f) || !(sub > 0.f))
        return list;
    // With half = 3 and factor 0.3 the axes are 60 degrees apart and the jitter is 18, so the
    // streaks of the second axis fall between 42 and 78 degrees.
    const float step = float(180.0 / double(half));
    const float jitter = factor * step;
    LFSeededRandom random(seed, true);
    // One random number is used per streak, axis by axis. Changing the loop order or adding a draw
    // would rearrange the picture for existing seeds.
    for (int i = 0; float(i) < half; ++i)
        for (int k = 1; float(k - 1) < sub; ++k)
            list.push_back(float(i) * step + (2.f * random.u() - 1.f) * jitter);
    return list;
}

} // namespace

V2RenderSnowGlowVer2::Streaks V2RenderSnowGlowVer2::layout(const Map& fullElementMap)
{
    const float half = mapFloat(fullElementMap, QStringLiteral("spikeNum")) * 0.5f;
    const float sub = mapFloat(fullElementMap, QStringLiteral("subrayNumPerPrimaryAxis"));
    const int pattern = int(mapFloat(fullElementMap, QStringLiteral("spikeLengthPatternIndex")));
    const float orientationSeed = mapFloat(fullElementMap, QStringLiteral("srandSeedForOrientation"));
    const float scaleSeed = mapFloat(fullElementMap, QStringLiteral("srandSeedForScale"));
    const float product = half * sub;
    // Infinity, NaN and products of 0 or less become 0 before the int conversion. Fractions are
    // cut here but rounded up per loop in jitteredAngles: half 2.5 and sub 1.5 give 3 scales but 3
    // x 2 = 6 angles, and Streaks::count then limits the draw to 3.
    const int count = std::isfinite(product) && product > 0.f ? int(product) : 0;
    // Scale spread by pattern (index 1 .. 7), jitter factor of patterns 4 .. 7.
    static const float kSpread[8] = {0.f, 0.f, 0.2f, 0.5f, 0.2f, 0.5f, 0.2f, 0.5f};
    static const float kJitter[8] = {0.f, 0.f, 0.f, 0.f, 0.3f, 0.3f, 0.2f, 0.2f};
    Streaks streaks;
    // Keeps the index inside the two tables, whose entry 0 is just a filler. The empty result
    // drops the streaks only; the halo is still drawn.
    if (pattern < 1 || pattern > 7)
        return streaks;
    // Patterns 1 to 3 space the streaks evenly and ignore the orientation seed. Angles and scales
    // have separate seeds, so one can be changed without disturbing the other.
    streaks.orientation
        = pattern <= 3 ? evenAngles(count) : jitteredAngles(half, sub, kJitter[pattern], orientationSeed);
    streaks.scale = scales(count, kSpread[pattern], scaleSeed);
    return streaks;
}

QString V2RenderSnowGlowVer2::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    Q_UNUSED(mode);
    TSFbo canvas = LFSpriteCanvas::make(edition(), image.internalFormat());
    const Map group = LFSpriteCanvas::groupMap(fullElementMap);
    const float side = float(LFSpriteCanvas::kSide);

    const Streaks streaks = layout(fullElementMap);
    // One map serves all streaks: the loop overwrites its angle and scale each time, and the other
    // entries stay as set here.
    Map streak = LFSpriteCanvas::streakMap(fullElementMap, 0.01f,
                                           mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")), 2);
    V2RenderGlowTriangle triangle(edition());
    for (int j = 0; j < streaks.count(); ++j) {
        streak.insert(QStringLiteral("orientationToSprite"), streaks.orientation[size_t(j)]);
        streak.insert(QStringLiteral("scaleToSprite"), streaks.scale[size_t(j)]);
        // The parameters are worked out for the canvas side rather than the size of image, as the
        // streak is drawn on the canvas. Mode 2 keeps the values linear and skips a blur per
        // streak.
        triangle.renderElementW4PtsRenderingArea(canvas,
                                                 get_params_fullForElement(edition(), group, streak, side, side), 2);
    }

    // The halo starts as a copy of the element's map, so the entries that describe the whole
    // sprite have to be replaced by its own: scale and brightness come from the background
    // settings, and the angle goes back to 0.
    Map halo = fullElementMap;
    halo.insert(QStringLiteral("comboboxcurrentindex"), 0);
    halo.insert(QStringLiteral("r"), 0.f);
    halo.insert(QStringLiteral("scaleToSprite"), mapFloat(fullElementMap, QStringLiteral("backgroundScale")));
    halo.insert(QStringLiteral("brightnessToSprite"), mapFloat(fullElementMap, QStringLiteral("backgroundBrightness")));
    halo.insert(QStringLiteral("orientationToSprite"), 0.f);
    halo.insert(QStringLiteral("hue"), mapFloat(fullElementMap, QStringLiteral("hue")));
    halo.insert(QStringLiteral("saturation"), mapFloat(fullElementMap, QStringLiteral("saturation")));
    halo.insert(QStringLiteral("rainbowfrequency"), mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    halo.insert(QStringLiteral("aspectRatio"), 0.0);
    halo.insert(QStringLiteral("gaussianSigmaRelative"), 0.f);
    // A core radius of 0 leaves no flat centre, so the halo fades from the middle outward by the
    // two fall-off factors below.
    halo.insert(QStringLiteral("rCenter"), 0.f);
    halo.insert(QStringLiteral("rEdge"), 0.95f);
    halo.insert(QStringLiteral("kl_lastSegment"), 0.01f);
    halo.insert(QStringLiteral("kq_lastSegment"), 14.51f);
    halo.insert(QStringLiteral("blendOptionWithinOut"), 1);
    V2RenderGlowDiscFading disc(edition());
    disc.renderElementW4PtsRenderingArea(canvas, get_params_fullForElement(edition(), group, halo, side, side), 2);

    // Softening comes after both streaks and halo are on the canvas, so it treats them as one
    // picture, and before the canvas is stretched onto the quad.
    LFSpriteCanvas::soften(edition(), canvas, fullElementMap);
    LFSpriteCanvas::drawOnQuad(edition(), canvas, image, fullElementMap);
    return QString();
}
