/*
 * Draws the picture in m_imageTexture over the element quad through a shader that shifts
 * saturation and casts colour. The caller sets that picture before drawing; the map supplies only
 * the placement, colour and blend settings.
 */
#include "V2RenderLoadImageDrawIt.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LightFlare.h"

using LightFlare::mapFloat;

QString V2RenderLoadImageDrawIt::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    points4_mp11_QVector_afterTransform = quad;
    const float brightness = mapFloat(fullElementMap, QStringLiteral("brightnessIn01"));

    image.bind();
    image.bindViewport();
    GLProg prog(edition().shaderPath("lightflaretexturehuesatcast.frag"),
                edition().shaderPath("lightflaretexturedraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValue("Hue", 0.f);
    p->setUniformValue("Sat", mapFloat(fullElementMap, QStringLiteral("saturation")));
    // The square keeps the cast weak at low brightness: 0.4 gives 0.12, while 0.8 gives 0.48.
    p->setUniformValue("CastStrength", 0.75f * brightness * brightness);
    // The element hue steers only the cast; the picture's own hue shift stays at 0 above.
    p->setUniformValue("CastHue", mapFloat(fullElementMap, QStringLiteral("hue")));
    prog.setTexture2D(QStringLiteral("inputTexture0"), m_imageTexture.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    return drawElementQuad(edition(), p, image, quad,
                           LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut")), mode,
                           fullElementMap);
}
