/*
 * Draws a straight ray in two steps that can also be called separately: the first draws and leaves
 * the GL state set, the second releases it and blurs. Both share rayProgram and the stored quad
 * points, so the draw step must come first. Split this way, several rays can be drawn before a
 * single closing step.
 */
#include "V2RenderStraightLine_forStarBurst.h"

#include "GLVertices.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLShaderProgram>

using LightFlare::mapFloat;

V2RenderStraightLine_forStarBurst::V2RenderStraightLine_forStarBurst(const LFEdition& edition)
    : V2RenderToThePxlEleNode(edition)
    , rayProgram(QStringLiteral(":/imagecore/glshaders/copy.frag"),
                 QStringLiteral(":/imagecore/glshaders/default.vert"))
{
}

QString V2RenderStraightLine_forStarBurst::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap,
                                                                            int mode)
{
    renderElementW4PtsRenderingArea_1stTimeDraw(image, fullElementMap, mode);
    renderElementW4PtsRenderingArea_releaseandgaussian(image, fullElementMap, mode);
    return QString();
}

QString V2RenderStraightLine_forStarBurst::renderElementW4PtsRenderingArea_1stTimeDraw(TSFbo& image,
                                                                                       Map fullElementMap, int mode)
{
    const int blendOption = LightFlare::mapInt(fullElementMap, QStringLiteral("blendOptionWithinOut"));
    // Other modes draw with the program already held, which saves building it again for each ray.
    // The first ray of a series therefore needs mode 1 or 2.
    if (mode == 1 || mode == 2)
        rayProgram = GLProg(edition().shaderPath(mode == 2 ? "straightline_forstarburstlinear.frag"
                                                             : "straightline_forstarburst.frag"),
                            edition().shaderPath("lightflareelementdraw.vert"));
    QOpenGLShaderProgram* p = rayProgram.program();
    p->bind();
    points4_mp11_QVector_afterTransform
        = LightFlare::mapQuad(fullElementMap, QStringLiteral("points4_QList_afterTransform"));
    image.bind();
    image.bindViewport();
    float tint[3];
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * mapFloat(fullElementMap, QStringLiteral("hue")),
                         mapFloat(fullElementMap, QStringLiteral("saturation")), 0.5f);
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    p->setUniformValue("fading_r", mapFloat(fullElementMap, QStringLiteral("fading_r_relative01")));
    // Reads four points directly from the vector's memory, so the quad must hold at least four.
    p->setUniformValueArray("xyInBaseImage_vec2list", points4_mp11_QVector_afterTransform.constData(), 4);
    setBlendOptionWithinOut(blendOption);
    GLVertices::stdRect().draw();
    // The program and the image stay bound and blending stays set; the closing step undoes all
    // three.
    return QString();
}

QString V2RenderStraightLine_forStarBurst::renderElementW4PtsRenderingArea_releaseandgaussian(TSFbo& image,
                                                                                             Map fullElementMap,
                                                                                             int mode)
{
    // The image has to stop being the draw target before the blur can read it.
    rayProgram.program()->release();
    image.release();
    // Mode 1 blurs and converts to linear, mode 3 only blurs, and other modes just tidy up. The
    // blur covers the quad of the latest draw, as each draw overwrites the stored points.
    if (mode == 1 || mode == 3) {
        const float g = mapFloat(fullElementMap, QStringLiteral("gaussianSigmaRelative"));
        // The relative sigma enters squared, so doubling it makes the blur four times as wide.
        // Scale 1, reference length 1000 and g = 0.2 give 1000 x 0.04 x 0.1 = 4.
        const float product = mapFloat(fullElementMap, QStringLiteral("scale"))
                              * LightFlare::determineImageReferenceLength(float(image.width()), float(image.height()))
                              * g * g;
        const float sigma = float(double(product) * 0.1);
        if (mode == 1)
            edition().localGaussianBlurAnds2linear(image, points4_mp11_QVector_afterTransform, sigma);
        else
            edition().localGaussianBlur(image, points4_mp11_QVector_afterTransform, sigma);
    }
    // Runs in every mode, so the blend setting of the draw step does not leak into later drawing.
    GLProg::disableGlBlending();
    return QString();
}
