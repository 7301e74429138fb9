/*
 * Draws a cone of light on the element quad with a shader that gets the cone's limits as cosines.
 * The method converts the angles and colour from the element map, sets the uniforms, and leaves
 * drawing and the mode's finishing step to drawElementQuad.
 */
#include "V2RenderSpotLight.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLShaderProgram>

#include <cmath>

using LightFlare::mapFloat;

QString V2RenderSpotLight::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(edition().shaderPath(mode == 2 ? "spotlightrainbowlinear.frag" : "spotlightrainbow.frag"),
                edition().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;
    image.bind();
    image.bindViewport();

    // The map's "outerHalfAngle" is the full width of the cone, hence the halving.
    const float half = mapFloat(fullElementMap, QStringLiteral("outerHalfAngle")) * 0.5f;
    // "innerHalfAngle" is a fraction of that half width, not an angle in degrees. Outer 60 and
    // inner 0.5 give half = 30 and inner = 15.
    const float inner = mapFloat(fullElementMap, QStringLiteral("innerHalfAngle")) * half;
    const float pi = 3.14159012f;
    float tint[3];
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * mapFloat(fullElementMap, QStringLiteral("hue")),
                         mapFloat(fullElementMap, QStringLiteral("saturation")), 0.5f);
    p->setUniformValue("rainbowstart", mapFloat(fullElementMap, QStringLiteral("hue")));
    p->setUniformValue("rainbowfrequency", mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", mapFloat(fullElementMap, QStringLiteral("saturation")));
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    // A cosine falls as its angle grows, so for a fraction between 0 and 1 the inner value is the
    // larger one: 0.966 for 15 degrees against 0.866 for 30.
    p->setUniformValue("innerHalfAngleCos", std::cos(inner / 180.f * pi));
    p->setUniformValue("outerHalfAngleCos", std::cos(half / 180.f * pi));
    p->setUniformValue("angleFallOffPowerVal", mapFloat(fullElementMap, QStringLiteral("angleFallOffPowerVal")));
    p->setUniformValue("kl", mapFloat(fullElementMap, QStringLiteral("kl")));
    p->setUniformValue("kq", mapFloat(fullElementMap, QStringLiteral("kq")));
    return drawElementQuad(edition(), p, image, quad, blendOption, mode, fullElementMap);
}
