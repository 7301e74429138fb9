/*
 * Paints one streak onto the element quad with a diamond-shaped falloff shader. The sizes, falloff
 * and rainbow settings go from the element map to the uniforms, then drawElementQuad draws the
 * quad and finishes it according to the mode. The sprite painters call it repeatedly on one
 * canvas, with a new map for each streak.
 */
#include "V2RenderGlowTriangle.h"

#include "GLProg.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLShaderProgram>

#include <algorithm>

using LightFlare::mapFloat;

QString V2RenderGlowTriangle::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    GLProg prog(edition().shaderPath(mode == 2 ? "triangletwospikelinear.frag" : "triangletwospike.frag"),
                edition().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;
    image.bind();
    image.bindViewport();

    float tint[3];
    // The map holds the hue as a fraction of a turn and HSLtoRGB takes degrees: 0.25 becomes 90.
    // The shader's "rainbowstart" below gets the unscaled fraction.
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * mapFloat(fullElementMap, QStringLiteral("hue")),
                         mapFloat(fullElementMap, QStringLiteral("saturation")), 0.5f);
    // Only the two inner sizes are raised to kMinSize, since they are the divisors; a length of 0
    // is drawn as 1e-5. The outer length aTriangleAt0 goes through unchanged.
    p->setUniformValue("aTriangleAt1", std::max(mapFloat(fullElementMap, QStringLiteral("aTriangleAt1")), kMinSize));
    p->setUniformValue("aTriangleAt0", mapFloat(fullElementMap, QStringLiteral("aTriangleAt0")));
    p->setUniformValue("bTriangleAt1", std::max(mapFloat(fullElementMap, QStringLiteral("bTriangleAt1")), kMinSize));
    p->setUniformValue("kl", mapFloat(fullElementMap, QStringLiteral("kl")));
    p->setUniformValue("kq", mapFloat(fullElementMap, QStringLiteral("kq")));
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValue("rainbowfrequency", mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", mapFloat(fullElementMap, QStringLiteral("saturation")));
    p->setUniformValue("rainbowstart", mapFloat(fullElementMap, QStringLiteral("hue")));
    return drawElementQuad(edition(), p, image, quad, blendOption, mode, fullElementMap);
}
