/*
 * Supplies the steps for drawing a star on a square image of its own and then placing it in the
 * target. make gives the black canvas, groupMap and streakMap describe what is drawn on it, soften
 * blurs the result, and drawOnQuad stretches it over the element's quad. Placement and rotation
 * are neutral on the canvas because they come in with the quad at the end. The functions share no
 * state except GL blending, which make and drawOnQuad leave off.
 */
#include "LFSpriteCanvas.h"

#include "GLImFilter.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "TSFbo.h"
#include "V2RenderToThePxlEleNode.h"

#include <QOpenGLShaderProgram>
#include <QVector4D>

using LightFlare::mapFloat;

namespace LFSpriteCanvas {

TSFbo make(const LFEdition& edition, GLenum internalFormat)
{
    GLProg::disableGlBlending();
    GLImFilter fill(edition.shaderPath("glinitializetexture4chshader.frag"),
                    QStringLiteral(":/imagecore/glshaders/default.vert"));
    fill.setUniformValue(QStringLiteral("initializationValueVec4"), QVector4D(0.f, 0.f, 0.f, 1.f));
    return fill.render(QSize(kSide, kSide), internalFormat, 1.f);
}

Map groupMap(const Map& fullElementMap)
{
    return {{QStringLiteral("x_01_lightSource"), 0.5f},
            {QStringLiteral("y_01_lightSource"), 0.5f},
            {QStringLiteral("scale"), 1.f},
            {QStringLiteral("brightness"), 1.f},
            {QStringLiteral("aspect"), 0.f},
            {QStringLiteral("orientation"), 0.f},
            {QStringLiteral("gaussianSigmaRelative"), 0.f},
            {QStringLiteral("hue"), mapFloat(fullElementMap, QStringLiteral("hue"))},
            {QStringLiteral("saturation"), mapFloat(fullElementMap, QStringLiteral("saturation"))}};
}

// Starts from the full map so that keys not named here pass through unchanged. Brightness is
// halved: a brightnessIn01 of 0.8 gives the streak 0.4.
Map streakMap(const Map& fullElementMap, float bTriangleAt1, float rainbowfrequency, int blendOption)
{
    Map streak = fullElementMap;
    streak.insert(QStringLiteral("comboboxcurrentindex"), 0);
    streak.insert(QStringLiteral("r"), 0.f);
    streak.insert(QStringLiteral("aspectRatio"), 0.f);
    streak.insert(QStringLiteral("brightnessToSprite"), mapFloat(fullElementMap, QStringLiteral("brightnessIn01")) * 0.5f);
    streak.insert(QStringLiteral("scaleToSprite"), 1.f);
    streak.insert(QStringLiteral("orientationToSprite"), 0.f);
    streak.insert(QStringLiteral("hue"), mapFloat(fullElementMap, QStringLiteral("hue")));
    streak.insert(QStringLiteral("saturation"), mapFloat(fullElementMap, QStringLiteral("saturation")));
    streak.insert(QStringLiteral("rainbowfrequency"), rainbowfrequency);
    // The single streak stays sharp, since soften applies the element's softness to the finished
    // canvas.
    streak.insert(QStringLiteral("gaussianSigmaRelative"), 0.f);
    streak.insert(QStringLiteral("aTriangleAt1"), 0.06f);
    streak.insert(QStringLiteral("aTriangleAt0"), 0.95f);
    streak.insert(QStringLiteral("bTriangleAt1"), bTriangleAt1);
    streak.insert(QStringLiteral("kl"), 4.5f);
    streak.insert(QStringLiteral("kq"), 75.f);
    streak.insert(QStringLiteral("blendOptionWithinOut"), blendOption);
    return streak;
}

void soften(const LFEdition& edition, TSFbo& canvas, const Map& fullElementMap)
{
    const float g = mapFloat(fullElementMap, QStringLiteral("gaussianSigmaRelative"));
    // Written as a negated test so that a g that is not a number also leaves the canvas alone.
    if (!(g > 0.f))
        return;
    // For g = 0.5 the canvas diagonal of 1131.37 gives 0.25 x 1131.37 = 282.84, and so a blur of
    // about 28.3.
    const float product = g * g * LightFlare::determineImageReferenceLength(float(kSide), float(kSide));
    edition.globalGaussianBlur(canvas, float(double(product) * 0.1));
}

void drawOnQuad(const LFEdition& edition, const TSFbo& canvas, TSFbo& target, const Map& fullElementMap)
{
    const QVector<QVector2D> quad = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    V2RenderToThePxlEleNode::setBlendOptionWithinOut(LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut")));
    target.bind();
    target.bindViewport();
    GLProg prog(edition.shaderPath("drawtexture.frag"), edition.shaderPath("lightflaretexturedraw.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    // mapQuad returns four corners even for a missing key (then all zero), so the array has a
    // fixed length.
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    prog.setTexture2D(QStringLiteral("inputTexture0"), canvas.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    GLVertices::stdRect().draw();
    p->release();
    target.release();
    GLProg::disableGlBlending();
}

} // namespace LFSpriteCanvas
