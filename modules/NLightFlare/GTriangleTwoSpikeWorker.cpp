/*
 * Draws a two-spike diamond through the shared element pass, with drawTwoSpike setting the
 * uniforms. The map helpers prepare parameters and must run before withPlacement; render itself
 * narrows nothing and expects a placed map. The streak combo uses sharpStreakMap and render in the
 * same order as doProc does here.
 */
#include "GTriangleTwoSpikeWorker.h"

#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "V2RenderGlowTriangle.h"

#include <algorithm>

using LightFlare::mapFloat;

namespace {

constexpr float kDrawingAreaLimit = 250000.f;
constexpr float kNarrowingAspect = -0.4f;

// A size that divides; not a number acts as the smallest one too.
float dividingSize(float size)
{
    // The comparison is false for not a number, so the minimum is chosen; a size of 0 or -1 gives
    // the minimum as well.
    return size > V2RenderGlowTriangle::kMinSize ? size : V2RenderGlowTriangle::kMinSize;
}

QString drawTwoSpike(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    GLProg prog(LFEdition::nodes().shaderPath("triangletwospike.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    LightFlare::setElementUniforms(p, map, quad);
    p->setUniformValue("aTriangleAt1", dividingSize(mapFloat(map, QStringLiteral("aTriangleAt1"))));
    // Passed unguarded: it is the numerator of the scale between the two diamonds, while the
    // guarded sizes divide.
    p->setUniformValue("aTriangleAt0", mapFloat(map, QStringLiteral("aTriangleAt0")));
    p->setUniformValue("bTriangleAt1", dividingSize(mapFloat(map, QStringLiteral("bTriangleAt1"))));
    p->setUniformValue("kl", mapFloat(map, QStringLiteral("kl")));
    p->setUniformValue("kq", mapFloat(map, QStringLiteral("kq")));
    LightFlare::drawElementQuad(target, p);
    return QString();
}

} // namespace

GTriangleTwoSpikeWorker::GTriangleTwoSpikeWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GTriangleTwoSpikeWorker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, withPlacement(get_param_sprite_fromParentNode(inOut), narrowedMap(params())));
    playNice();
    return result;
}

QMap<QString, QVariant> GTriangleTwoSpikeWorker::narrowedMap(QMap<QString, QVariant> map)
{
    const QString aspect = QStringLiteral("aspectRatio");
    // Every call squeezes the aspect once more, so a map should pass through here only once.
    map.insert(aspect, LightFlare::squeezeAspect(mapFloat(map, aspect), kNarrowingAspect));
    return map;
}

QMap<QString, QVariant> GTriangleTwoSpikeWorker::sharpStreakMap(QMap<QString, QVariant> map)
{
    // Narrows already; a caller must not apply narrowedMap as well.
    map = narrowedMap(map);
    // The outer diamond is 0.95 / 0.06, about 15.8 times the inner one, so the half-height 0.01
    // grows to about 0.16.
    map.insert(QStringLiteral("aTriangleAt1"), 0.06f);
    map.insert(QStringLiteral("aTriangleAt0"), 0.95f);
    map.insert(QStringLiteral("bTriangleAt1"), 0.01f);
    return map;
}

QString GTriangleTwoSpikeWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    // The second option asks for softening and linearising, which the spot light turns off.
    return LightFlare::drawElementPass(inOut, map, {kDrawingAreaLimit, true}, drawTwoSpike);
}
