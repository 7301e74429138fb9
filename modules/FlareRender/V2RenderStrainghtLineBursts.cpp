/*
 * Draws a burst of thin rays into a black canvas of the target's size, then combines that canvas
 * with the target in a single copy. layout turns the element's counts, pattern and seeds into
 * matching lists of angles and length offsets, and the canvas step draws one quad for each entry.
 * The first ray binds the program and canvas and sets the uniforms; later rays rely on that state
 * and change only the quad, so nothing in the loop may rebind either before the release step. The
 * blur is held back until the rays are drawn and runs once over the whole canvas.
 */
#include "V2RenderStrainghtLineBursts.h"

#include "GLImFilter.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "LFSeededRandom.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderStraightLine_forStarBurst.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

#include <cmath>

using LightFlare::mapFloat;

namespace {

// NaN and infinity become 0, because converting them to int is undefined; halves round away from
// zero, so 2.5 gives 3.
int rounded(float value)
{
    return std::isfinite(value) ? int(std::round(value)) : 0;
}

// The parameter sets the colour equation alone; alpha keeps the larger value either way. With
// GL_MAX OpenGL ignores the blend factors, so the alpha factors have no effect.
void setMaxBlending(GLenum colourEquation)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(colourEquation, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
}

std::vector<float> uniformList(int count, float scale, float offset, LFSeededRandom& random)
{
    std::vector<float> list;
    for (int k = 0; k < count; ++k)
        list.push_back(scale * random.u() + offset);
    return list;
}

} // namespace

// The two lists have equal lengths, which the drawing loop needs as it indexes both with one
// counter. A ray runs through the centre to both sides, so two spikes share an axis: spikeNum 5
// gives round(2.5) = 3 axes, and with 2 subrays 6 rays.
V2RenderStrainghtLineBursts::Rays V2RenderStrainghtLineBursts::layout(const Map& elementMap)
{
    const int n = rounded(mapFloat(elementMap, QStringLiteral("spikeNum")));
    const int sub = rounded(mapFloat(elementMap, QStringLiteral("subrayNumPerPrimaryAxis")));
    const int axes = int(std::round(double(n) * 0.5));
    const int pattern = rounded(mapFloat(elementMap, QStringLiteral("spikeLengthPatternIndex")));
    const int count = std::max(axes, 0) * std::max(sub, 0);
    Rays rays;
    if (pattern < 1 || pattern > 7)
        return rays;
    // Even layout over half a turn: 4 rays lie at 0, 45, 90 and 135 degrees, all of full length.
    if (pattern == 1) {
        if (count > 0) {
            const float step = float(180.0 / count);
            for (int k = 0; k < count; ++k)
                rays.orientation.push_back(float(k) * step);
        }
        rays.lengthOffset.assign(size_t(count), 0.f);
        return rays;
    }
    // Angles and lengths draw from separate generators, so a new orientation seed leaves the
    // lengths as they were.
    LFSeededRandom orientationRandom(mapFloat(elementMap, QStringLiteral("srandSeedForOrientation")), true);
    if (pattern <= 3) {
        rays.orientation = uniformList(count, 360.f, -180.f, orientationRandom);
    } else if (axes > 0) {
        const float step = float(180.0 / axes);
        // The subrays of an axis share its base angle and differ by jitter alone. With 3 axes the
        // step is 60 degrees, so patterns 4 and 5 stray up to 18 degrees and patterns 6 and 7 up
        // to 12.
        const float jitter = (pattern <= 5 ? 0.3f : 0.2f) * step;
        for (int i = 0; i < axes; ++i)
            for (int j = 0; j < sub; ++j)
                rays.orientation.push_back(float(i) * step + (2.f * orientationRandom.u() - 1.f) * jitter);
    }
    // Lengths within 1 -+ 0.2 (even patterns) or 1 -+ 0.5 (odd ones).
    const float spread = pattern % 2 == 0 ? 0.2f : 0.5f;
    LFSeededRandom lengthRandom(mapFloat(elementMap, QStringLiteral("srandSeedForScale")), true);
    rays.lengthOffset = uniformList(count, 2.f * spread, -spread, lengthRandom);
    return rays;
}

QString V2RenderStrainghtLineBursts::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    return renderElementFastNoInstance(image, elementMap, groupMap, limit);
}

QString V2RenderStrainghtLineBursts::renderElementFastNoInstance(TSFbo& inOut, Map elementMap, Map groupMap,
                                                                 float limit)
{
    Q_UNUSED(limit);
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    TSFbo canvas(inOut.size(), inOut.internalFormat());
    canvas.bind();
    canvas.bindViewport();
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    canvas.release();
    // This call ends with blending off, so the blending for the copy has to be set after it.
    renderElementOnBlackCanvas(canvas, elementMap, groupMap);

    // Option 2 keeps the larger per channel; any other adds the colour.
    setMaxBlending(LightFlare::mapInt(elementMap, QStringLiteral("blendOptionWithinOut")) == 2 ? GL_MAX : GL_FUNC_ADD);
    GLImFilter copy(QStringLiteral(":/imagecore/glshaders/copy.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    copy.proc(canvas, inOut);
    GLProg::disableGlBlending();
    return QString();
}

QString V2RenderStrainghtLineBursts::renderElementOnBlackCanvas(TSFbo& canvas, Map elementMap, Map groupMap)
{
    setMaxBlending(GL_MAX);
    const float w = float(canvas.width());
    const float h = float(canvas.height());
    const Rays rays = layout(elementMap);

    Map ray = elementMap;
    ray.insert(QStringLiteral("blendOptionWithinOut"), 2);
    V2RenderStraightLine_forStarBurst line(edition());
    const float groupScale = mapFloat(groupMap, QStringLiteral("scale"));
    const float diagonal = LightFlare::determineImageReferenceLength(w, h);
    // Read from elementMap because the loop overwrites both keys in ray; reading them back from
    // there would compound the offsets from ray to ray.
    const float scale = mapFloat(elementMap, QStringLiteral("scaleToSprite"));
    const float orientation = mapFloat(elementMap, QStringLiteral("orientationToSprite"));
    float width = mapFloat(elementMap, QStringLiteral("rayWidth"));
    // The setting acts squared, with a floor of 6 pixels for nonzero widths: 2 gives 4 and is
    // raised to 6, 5 gives 25, and 0 stays 0.
    width *= width;
    if (width > 0.f && width < 6.f)
        width = 6.f;
    float softness = 0.f;
    for (size_t k = 0; k < rays.orientation.size(); ++k) {
        const float s = scale * (rays.lengthOffset[k] + 1.f);
        ray.insert(QStringLiteral("orientationToSprite"), rays.orientation[k] + orientation);
        ray.insert(QStringLiteral("scaleToSprite"), s);
        // Dividing by the ray's own length keeps the width constant in pixels while lengths vary:
        // 6 pixels on a length of 0.5 x 1 x 2000 is a ratio of 0.006.
        ray.insert(QStringLiteral("aspectRatio"),
                   LightFlare::cal_aspectGUIMeaning_fromCorrectMeaning(width / (s * groupScale * diagonal)));
        Map full = get_params_fullForElement(edition(), groupMap, ray, w, h);
        if (k == 0)
            softness = mapFloat(full, QStringLiteral("gaussianSigmaRelative"));
        // The softness is saved from the first ray and then zeroed in each map, so no ray is
        // blurred by itself.
        full.insert(QStringLiteral("gaussianSigmaRelative"), 0.f);
        if (k == 0) {
            line.renderElementW4PtsRenderingArea_1stTimeDraw(canvas, full, 2);
            continue;
        }
        const QVector<QVector2D> quad = LightFlare::mapQuad(full, QStringLiteral("points4_QList_afterTransform"));
        line.rayProgram.program()->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), 4);
        GLVertices::stdRect().draw();
    }
    line.renderElementW4PtsRenderingArea_releaseandgaussian(canvas, {{"gaussianSigmaRelative", 0.f}}, 2);
    GLProg::disableGlBlending();
    // Softness 0.2 at group scale 1 and reference length 2000 gives 0.04 x 2000 x 0.1 = 8. Without
    // rays the softness stays 0.
    const float product = softness * softness * (groupScale * diagonal);
    edition().globalGaussianBlur(canvas, float(double(product) * 0.1));
    return QString();
}
