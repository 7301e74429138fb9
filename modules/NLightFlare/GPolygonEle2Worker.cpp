/*
 * Draws a regular polygon by handing drawPolygon to the shared element pass, which calls it with
 * the target, map and quad to use. doProc only adds the element's placement to the node's
 * parameters; the static render works from a finished map alone.
 */
#include "GPolygonEle2Worker.h"

#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "V2RenderGlowDisc4.h"

#include <cmath>

using LightFlare::mapFloat;

namespace {

QString drawPolygon(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    const V2RenderGlowDisc4::RadialProfile profile = V2RenderGlowDisc4::readProfile(map);
    // Leaves before the program is built, so the target keeps the content it came with.
    if (profile.begin >= 6)
        return QStringLiteral("no drawing");
    const float theta = GPolygonEle2Worker::sectorAngle(mapFloat(map, QStringLiteral("sideNum")));
    GLProg prog(LFEdition::nodes().shaderPath("lensflarepolygon2.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    LightFlare::setElementUniforms(p, map, quad);
    LightFlare::setClipAndFadeOff(p);
    V2RenderGlowDisc4::setProfile(p, profile, map);
    p->setUniformValue("smoothmax_k", mapFloat(map, QStringLiteral("smoothmax_k")));
    p->setUniformValue("Theta", theta);
    // Distance from the centre to a side when the corners lie at 1: six sides give cos(0.5236) =
    // 0.866, two give about 0.
    p->setUniformValue("rhoMaxInSquare", float(std::cos(0.5 * double(theta))));
    LightFlare::drawElementQuad(target, p);
    return QString();
}

} // namespace

GPolygonEle2Worker::GPolygonEle2Worker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GPolygonEle2Worker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GPolygonEle2Worker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    return LightFlare::drawElementPass(inOut, map, {}, drawPolygon);
}

// Four sides give 1.5708. Not a number fails the comparison and is taken as 2.
float GPolygonEle2Worker::sectorAngle(float sideNum)
{
    // Fewer than two sides would turn the polygon radius negative; two
    // already leaves every pixel outside the profile.
    return 6.28318f / (sideNum >= 2.f ? sideNum : 2.f);
}
