/*
 * Draws a streak by lending the element to a glow disc or a triangle renderer, chosen by index.
 * subRendererMap translates the streak's settings into that renderer's keys, with fixed sizes in
 * place of some of them when the edition uses node steps. The quad the sub-renderer ends up with
 * is copied into this object, so that callers can read it here as if this class had drawn the
 * streak.
 */
#include "V2RenderStreakCombo.h"

#include "GLProg.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderGlowDiscFading.h"
#include "V2RenderGlowTriangle.h"

#include <QOpenGLFunctions_3_3_Core>

using LightFlare::mapFloat;

namespace {

constexpr float kSubLimit = 1000000.f;

// The renderer lives only for this call, so its quad is returned by value before it is destroyed.
template <class Renderer>
QVector<QVector2D> drawWith(const LFEdition& edition, TSFbo& image, const LightFlare::Map& elementMap,
                            const LightFlare::Map& groupMap)
{
    Renderer renderer(edition);
    renderer.renderElementFast(image, elementMap, groupMap, kSubLimit);
    return renderer.points4_mp11_QVector_afterTransform;
}

} // namespace

V2RenderStreakCombo::Map V2RenderStreakCombo::subRendererMap(const LFEdition& edition, Map elementMap, int index)
{
    // Both are read up front because the branches write new values under the same keys.
    const float rCenter = mapFloat(elementMap, QStringLiteral("rCenter"));
    const float aspect = mapFloat(elementMap, QStringLiteral("aspectRatio"));
    if (index == 0) {
        elementMap.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, -0.7f));
        elementMap.insert(QStringLiteral("kl_lastSegment"), mapFloat(elementMap, QStringLiteral("kl")));
        elementMap.insert(QStringLiteral("kq_lastSegment"), mapFloat(elementMap, QStringLiteral("kq")));
        // With node steps the centre size is fixed at 0.01 and the layer's own rCenter is ignored;
        // otherwise it passes through unchanged.
        elementMap.insert(QStringLiteral("rCenter"), edition.nodeSteps() ? 0.01f : rCenter);
    } else if (index == 1 && edition.nodeSteps()) {
        // The node streak's sharp kind has fixed sizes.
        elementMap.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, -0.4f));
        elementMap.insert(QStringLiteral("aTriangleAt1"), 0.06f);
        elementMap.insert(QStringLiteral("aTriangleAt0"), 0.95f);
        elementMap.insert(QStringLiteral("bTriangleAt1"), 0.01f);
    } else if (index == 1) {
        // One setting drives both sizes here: an rCenter of 0.2 writes 0.2 to aTriangleAt1 and
        // bTriangleAt1, while aTriangleAt0 stays at 0.95.
        elementMap.insert(QStringLiteral("aspectRatio"), LightFlare::squeezeAspect(aspect, -0.6f));
        elementMap.insert(QStringLiteral("aTriangleAt1"), rCenter);
        elementMap.insert(QStringLiteral("aTriangleAt0"), 0.95f);
        elementMap.insert(QStringLiteral("bTriangleAt1"), rCenter);
    }
    return elementMap;
}

QString V2RenderStreakCombo::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    Q_UNUSED(limit);
    if (image.isEmpty())
        return QStringLiteral("inOut is empty");
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
    const int index = LightFlare::mapInt(elementMap, QStringLiteral("streaktypecomboboxcurrentindex"));
    const Map sub = subRendererMap(edition(), elementMap, index);
    // For other indices the stored quad keeps its previous value.
    if (index == 0)
        points4_mp11_QVector_afterTransform = drawWith<V2RenderGlowDiscFading>(edition(), image, sub, groupMap);
    else if (index == 1)
        points4_mp11_QVector_afterTransform = drawWith<V2RenderGlowTriangle>(edition(), image, sub, groupMap);
    GLProg::disableGlBlending();
    return QString();
}
