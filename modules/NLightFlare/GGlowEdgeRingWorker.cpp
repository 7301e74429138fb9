/*
 * Draws concentric bands inside a disc's rim from a list of radii worked out on the CPU. doProc
 * adds the placement and calls render, which runs drawEdgeRing inside the shared element pass.
 */
#include "GGlowEdgeRingWorker.h"

#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "V2RenderGlowEdgeRing.h"

#include <QOpenGLShaderProgram>

using LightFlare::mapFloat;

namespace {

constexpr float kDrawingAreaLimit = 250000.f;

QString drawEdgeRing(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    GLProg prog(LFEdition::nodes().shaderPath("glowedgering.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    // The list's length depends on the ring width and count, so it is built anew for each draw.
    const QVector<float> radii = V2RenderGlowEdgeRing::ringRadii(mapFloat(map, QStringLiteral("ringWidth")),
                                                                 mapFloat(map, QStringLiteral("ringNum")));
    p->bind();
    LightFlare::setElementUniforms(p, map, quad);
    LightFlare::setClipAndFadeOff(p);
    // Tells the shader how many entries of "rArray" are filled; it must match the count uploaded
    // next.
    p->setUniformValue("rNum", radii.size());
    // The last argument is the tuple size: one float per radius.
    p->setUniformValueArray("rArray", radii.constData(), radii.size(), 1);
    LightFlare::drawElementQuad(target, p);
    return QString();
}

} // namespace

GGlowEdgeRingWorker::GGlowEdgeRingWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GGlowEdgeRingWorker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GGlowEdgeRingWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    return LightFlare::drawElementPass(inOut, map, {kDrawingAreaLimit, true}, drawEdgeRing);
}
