/*
 * Draws a disc from a radial brightness profile read out of the parameter map. doProc adds the
 * placement and calls render, which passes drawDisc to the shared element pass; other workers call
 * render directly with a map of their own.
 */
#include "GGlowDisc4Worker.h"

#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"
#include "V2RenderGlowDisc4.h"

namespace {

constexpr float kDrawingAreaLimit = 250000.f;

QString drawDisc(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    const V2RenderGlowDisc4::RadialProfile profile = V2RenderGlowDisc4::readProfile(map);
    // With six radii, a begin of 6 leaves no segment to draw. Returning here skips the shader and
    // leaves the target as it was handed in.
    if (profile.begin >= 6)
        return QStringLiteral("no drawing");
    GLProg prog(LFEdition::nodes().shaderPath("lightflareglowdisc4.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    // Qt sets uniforms on the bound program, so this precedes the three setters below.
    p->bind();
    LightFlare::setElementUniforms(p, map, quad);
    LightFlare::setClipAndFadeOff(p);
    V2RenderGlowDisc4::setProfile(p, profile, map);
    LightFlare::drawElementQuad(target, p);
    return QString();
}

} // namespace

GGlowDisc4Worker::GGlowDisc4Worker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GGlowDisc4Worker::doProc(TSFbo& inOut)
{
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GGlowDisc4Worker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    return LightFlare::drawElementPass(inOut, map, {kDrawingAreaLimit, true}, drawDisc);
}
