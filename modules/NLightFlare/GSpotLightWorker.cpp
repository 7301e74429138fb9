/*
 * Draws a light cone through the shared element pass, with drawSpotLight as the callback that sets
 * the uniforms and draws the quad. doProc places the element and yields afterwards; render takes a
 * finished map. Openings arrive as whole angles in degrees and reach the shader as cosines of
 * their halves.
 */
#include "GSpotLightWorker.h"

#include "GLProg.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareElementPass.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <cmath>

using LightFlare::mapFloat;

namespace {

constexpr float kDrawingAreaLimit = 1000000.f;

// Half a whole opening in degrees, in radians.
float halfAngle(float opening)
{
    // An opening of 60 degrees gives 30 degrees, or 0.5236.
    return float(double(opening) * 0.5 / 180.0 * double(LightFlare::kPi));
}

QString drawSpotLight(TSFbo& target, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    GLProg prog(LFEdition::nodes().shaderPath("spotlight.frag"),
                LFEdition::nodes().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    qDebug() << "points4_QVector_afterTransform: " << quad;
    p->setUniformValue("elementTintColorVec3", LightFlare::elementTint(map));
    p->setUniformValue("HighBrightness", mapFloat(map, QStringLiteral("brightnessIn01")));
    // Cosine falls as the angle grows up to 180 degrees, so the wider opening has the smaller
    // value: 60 gives 0.866, 90 gives 0.707.
    p->setUniformValue("innerHalfAngleCos", std::cos(halfAngle(mapFloat(map, QStringLiteral("innerHalfAngle")))));
    p->setUniformValue("outerHalfAngleCos", std::cos(halfAngle(mapFloat(map, QStringLiteral("outerHalfAngle")))));
    p->setUniformValue("angleFallOffPowerVal", mapFloat(map, QStringLiteral("angleFallOffPowerVal")));
    p->setUniformValue("kl", mapFloat(map, QStringLiteral("kl")));
    p->setUniformValue("kq", mapFloat(map, QStringLiteral("kq")));
    // The corners are uploaded here because this callback sets its uniforms itself instead of
    // calling setElementUniforms.
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    LightFlare::drawElementQuad(target, p);
    return QString();
}

} // namespace

GSpotLightWorker::GSpotLightWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GSpotLightWorker::doProc(TSFbo& inOut)
{
    // Checked before placedParams, so an empty buffer costs neither the placement nor the playNice
    // call.
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const QString result = render(inOut, placedParams(inOut));
    playNice();
    return result;
}

QString GSpotLightWorker::render(TSFbo& inOut, QMap<QString, QVariant> map)
{
    return LightFlare::drawElementPass(inOut, map, {kDrawingAreaLimit, false}, drawSpotLight);
}
