/*
 * Carries an element from its settings to pixels on the target, as the common base of the element
 * renderers. The usual path computes the element's quad and area on the target, picks a drawing
 * size from the area, lets the subclass draw into a separate image of that size, and adds the
 * result back inside the quad. A second path draws into a small fixed square instead. The
 * remaining functions are steps that subclasses share: colour and clip uniforms, blending, blur
 * and the merge of element and group settings.
 */
#include "V2RenderToThePxlEleNode.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LightFlare.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QVector3D>

#include <algorithm>
#include <cmath>

using LightFlare::mapFloat;

namespace {

const QString kQuadKey = QStringLiteral("points4_QList_afterTransform");

} // namespace

void V2RenderToThePxlEleNode::clearOpaqueBlack(TSFbo& image)
{
    image.bind();
    image.bindViewport();
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glClearColor(0.f, 0.f, 0.f, 1.f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    image.release();
}

// Only the address of the edition is kept, so the edition must outlive the renderer.
V2RenderToThePxlEleNode::V2RenderToThePxlEleNode(const LFEdition& edition)
    : m_eleParaMap(initialize_m_eleParaMap())
    , m_edition(&edition)
{
}

V2RenderToThePxlEleNode::Map V2RenderToThePxlEleNode::initialize_m_eleParaMap()
{
    // Side in pixels of the square used by renderElementW4PtsRenderingAreaMethod2DrawSquare.
    return {{QStringLiteral("textureSquareSideLength"), 100.f}};
}

QString V2RenderToThePxlEleNode::renderElementFast(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    return renderElementFastW4ptsArea(image, elementMap, groupMap, limit);
}

QString V2RenderToThePxlEleNode::renderElementFastW4ptsArea(TSFbo& image, Map elementMap, Map groupMap, float limit)
{
    if (image.isEmpty())
        return QStringLiteral("inOut is empty");
    const int w = image.width();
    const int h = image.height();
    // The same step runs again inside renderElementW4PtsRenderingArea on the map already changed
    // here, so applying it twice must give the same result as applying it once.
    modify_in_params_partialForElement_BFCalFull(elementMap);
    const Map full = get_params_fullForElement(edition(), groupMap, elementMap, float(w), float(h));
    const QVector<QVector2D> quad = LightFlare::mapQuad(full, kQuadKey);
    const float area = LightFlare::calAreaOfOverlapPolygons(w, h, full);
    if (!edition().nodeSteps()) {
        // Areas up to 30 percent over the limit are drawn at full size. Beyond that the element is
        // shrunk to the limit: area 4,000,000 with limit 1,000,000 gives 0.5, so a 1920 x 1080
        // target is drawn at 960 x 540.
        const float s = area > 1.3f * limit ? std::sqrt(limit / area) : 1.f;
        TSFbo reduced(QSize(int(float(w) * s), int(float(h) * s)), image.internalFormat());
        // This branch starts from alpha 1 and the node branch below from alpha 0; addInsideQuad
        // carries the larger alpha into the target.
        clearOpaqueBlack(reduced);
        renderElementW4PtsRenderingArea(reduced, elementMap, groupMap, 1);
        addInsideQuad(edition(), reduced, image, quad);
        return QString();
    }
    // Nothing of the element lies in the image.
    if (!(area > 0.f) || !std::isfinite(area))
        return QString();
    GLint maxSide = 0;
    GLProg::funcs()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const float s = drawingScale(area, limit, w, h, maxSide);
    // New images start cleared to zero.
    TSFbo scaled(QSize(int(float(w) * s), int(float(h) * s)), image.internalFormat());
    renderElementW4PtsRenderingArea(scaled, elementMap, groupMap, 1);
    addInsideQuad(edition(), scaled, image, quad);
    return QString();
}

// Shrinks large elements to the limit, enlarges small ones for finer detail and leaves those
// between 0.4 and 1.3 times the limit at 1. A NaN area also gives 1.
float V2RenderToThePxlEleNode::drawingScale(float area, float limit, int width, int height, int maxSide)
{
    if (area > 1.3f * limit)
        return std::sqrt(limit / area);
    if (!(area < 0.4f * limit))
        return 1.f;
    // Small elements aim at 0.6 of the limit: area 150,000 with limit 1,000,000 wants sqrt(600,000
    // / 150,000) = 2. The bound then keeps the whole image within the pixel budget and each side
    // within the largest texture size.
    const float wanted = std::sqrt(0.6f * limit / area);
    const float bound = std::min({std::sqrt(kMaxScaledPixels / (float(width) * float(height))),
                                  float(maxSide) / float(width), float(maxSide) / float(height)});
    // The bound can fall below 1 for a very large target; the outer max stops a small element from
    // being shrunk by it.
    return std::max(1.f, std::min(wanted, bound));
}

// Adds the image's colour to the target and keeps the larger alpha, so repeated elements cannot
// push alpha upwards. The quad is in coordinates from -1 to 1, independent of resolution, which
// lets one quad serve both the scaled image and the target.
void V2RenderToThePxlEleNode::addInsideQuad(const LFEdition& edition, const TSFbo& image, TSFbo& target,
                                            const QVector<QVector2D>& quad)
{
    GLProg prog(QStringLiteral(":/imagecore/glshaders/copy.frag"),
                edition.shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
    target.bind();
    target.bindViewport();
    prog.program()->bind();
    prog.program()->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    // Linear filtering matters because the image often differs in size from the target.
    prog.setTexture2D(QStringLiteral("inputTexture0"), image.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    GLVertices::stdRect().draw();
    target.release();
    prog.program()->release();
    GLProg::disableGlBlending();
}

// Expects p and image to be bound already and releases both. Mode 1 goes on to blur and linearize
// the image; other modes leave the drawn pixels as they are.
QString V2RenderToThePxlEleNode::drawElementQuad(const LFEdition& edition, QOpenGLShaderProgram* p, TSFbo& image,
                                                 const QVector<QVector2D>& quad, int blendOption, int mode,
                                                 const Map& fullElementMap)
{
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
    // An option outside 0 to 2 keeps whatever blending was active before the call.
    setBlendOptionWithinOut(blendOption);
    GLVertices::stdRect().draw();
    p->release();
    image.release();

    if (mode == 1)
        blurAndLinearize(edition, image, fullElementMap);
    GLProg::disableGlBlending();
    return QString();
}

namespace {

void setColour(QOpenGLShaderProgram* p, const V2RenderToThePxlEleNode::Map& fullElementMap)
{
    const float hue = mapFloat(fullElementMap, QStringLiteral("hue"));
    const float saturation = mapFloat(fullElementMap, QStringLiteral("saturation"));
    float tint[3];
    // Hue is stored as a fraction of a turn: 0.5 becomes 180 degrees, which at saturation 1 and
    // lightness 0.5 is cyan (0, 1, 1). At saturation 0 the tint is mid grey whatever the hue.
    LightFlare::HSLtoRGB(&tint[0], &tint[1], &tint[2], 360.f * hue, saturation, 0.5f);
    p->setUniformValue("HighBrightness", mapFloat(fullElementMap, QStringLiteral("brightnessIn01")));
    p->setUniformValue("elementTintColorVec3", QVector3D(tint[0], tint[1], tint[2]));
    p->setUniformValue("rainbowfrequency", mapFloat(fullElementMap, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", saturation);
    p->setUniformValue("rainbowstart", hue);
}

} // namespace

void V2RenderToThePxlEleNode::setColourUnclipped(QOpenGLShaderProgram* p, const Map& fullElementMap)
{
    setColour(p, fullElementMap);
    // Uniforms keep their values between draws, so both flags are written explicitly to cancel an
    // earlier true.
    p->setUniformValue("clip_YN", false);
    p->setUniformValue("fading_YN", false);
}

void V2RenderToThePxlEleNode::setColourAndCircles(QOpenGLShaderProgram* p, const Map& fullElementMap, float rMax)
{
    setColour(p, fullElementMap);
    const float cr = mapFloat(fullElementMap, QStringLiteral("clip_center_relativermax"));
    const float cw = mapFloat(fullElementMap, QStringLiteral("clip_r_relative01"));
    const float fr = mapFloat(fullElementMap, QStringLiteral("fading_center_relativermax"));
    const float fw = mapFloat(fullElementMap, QStringLiteral("fading_r_relative01"));
    // The clip centre lies on the negative x axis for settings from 0 up. With rMax 1 and setting
    // 0 it is at -0.5, its distances to the rim run from 0.5 to 1.5, and e is 0.6.
    const float clipCenter = float(double(cr) * -1.5 - 0.5) * rMax;
    const float nearRim = std::fabs(rMax + clipCenter);
    const float farRim = std::fabs(clipCenter) + rMax;
    const float e = nearRim + 0.1f * (farRim - nearRim);
    const float fadingCenter = (2.f - fr) * rMax;
    p->setUniformValue("clip_center_onx", clipCenter);
    // Goes from farRim at cw 0, which takes in the whole disc, down to e at cw 1. In the example
    // above cw 0.5 gives 0.6 + 0.9 x 0.5 = 1.05.
    p->setUniformValue("clip_r", e + (farRim - e) * (1.f - cw));
    p->setUniformValue("clip_YN", cw != 0.f);
    p->setUniformValue("fading_center_onx", fadingCenter);
    // The bracket is the distance from the fading centre to the far side of the disc. With rMax 1,
    // fr 0 and fw 0.5 the centre is at 2 and the radius is 3 x 0.9 x 0.5 = 1.35; even fw 1 stops
    // at 2.7, short of the far rim.
    p->setUniformValue("fading_r", (rMax + std::fabs(fadingCenter)) * 0.9f * fw);
    p->setUniformValue("fading_YN", fw != 0.f);
}

void V2RenderToThePxlEleNode::setBlendOptionWithinOut(int option)
{
    if (option == 0) {
        GLProg::disableGlBlending();
        return;
    }
    if (option != 1 && option != 2)
        return;
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(option == 1 ? GL_FUNC_ADD : GL_MAX, GL_MAX);
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
}

float V2RenderToThePxlEleNode::blurAndLinearize(const LFEdition& edition, TSFbo& image, const Map& fullElementMap)
{
    const float g = mapFloat(fullElementMap, QStringLiteral("gaussianSigmaRelative"));
    // Softness acts squared: g 0.5, scale 0.2 and reference length 2000 give 0.1 x 0.25 x 0.2 x
    // 2000 = 10. The length comes from the image being blurred, which may be a scaled copy and not
    // the target.
    const float sigma = 0.1f * g * g * mapFloat(fullElementMap, QStringLiteral("scale"))
                        * LightFlare::determineImageReferenceLength(float(image.width()), float(image.height()));
    edition.localGaussianBlurAnds2linear(image, LightFlare::mapQuad(fullElementMap, kQuadKey),
                                             LightFlare::mapQuad(fullElementMap,
                                                                 QStringLiteral("points4_QList_2TimeArea_afterTransform")),
                                             sigma);
    return sigma;
}

QString V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea(TSFbo& image, Map elementMap, Map groupMap, int mode)
{
    modify_in_params_partialForElement_BFCalFull(elementMap);
    // The full map is computed anew for this image, as its size can differ from the target's for
    // which the caller computed its own.
    const Map full
        = get_params_fullForElement(edition(), groupMap, elementMap, float(image.width()), float(image.height()));
    return renderElementW4PtsRenderingArea(image, full, mode);
}

QString V2RenderToThePxlEleNode::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    Q_UNUSED(image);
    Q_UNUSED(fullElementMap);
    Q_UNUSED(mode);
    // The base version draws nothing; subclasses override it with their drawing.
    GLProg::disableGlBlending();
    return QString();
}

QString V2RenderToThePxlEleNode::renderElementOnBlendingMode(TSFbo& image, Map elementMap, Map groupMap)
{
    renderElementW4PtsRenderingAreaMethod2DrawSquare(image, elementMap, groupMap, 1);
    return QString();
}

QString V2RenderToThePxlEleNode::renderElementW4PtsRenderingAreaMethod2DrawSquare(TSFbo& image, Map elementMap,
                                                                                   Map groupMap, int mode)
{
    modify_in_params_partialForElement_BFCalFull(elementMap);
    const Map full
        = get_params_fullForElement(edition(), groupMap, elementMap, float(image.width()), float(image.height()));
    return renderElementW4PtsRenderingAreaMethod2DrawSquare(image, full, mode);
}

QString V2RenderToThePxlEleNode::renderElementW4PtsRenderingAreaMethod2DrawSquare(TSFbo& image, Map fullElementMap,
                                                                                   int mode)
{
    // The element at a fixed square resolution, stretched onto its quad.
    const int side = int(mapFloat(m_eleParaMap, QStringLiteral("textureSquareSideLength")));
    TSFbo square(QSize(side, side), image.internalFormat());
    clearOpaqueBlack(square);
    Map squareMap = fullElementMap;
    // The four corners of the whole square, so the element fills it. Only the copy is changed,
    // because the real quad in fullElementMap is still needed to place the result.
    squareMap.insert(kQuadKey, QList<QVariant>{-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f});
    renderElementW4PtsRenderingArea(square, squareMap, mode);
    addInsideQuad(edition(), square, image, LightFlare::mapQuad(fullElementMap, kQuadKey));
    return QString();
}

void V2RenderToThePxlEleNode::modify_in_params_partialForElement_BFCalFull(Map& elementMap)
{
    Q_UNUSED(elementMap);
}

V2RenderToThePxlEleNode::Map V2RenderToThePxlEleNode::get_params_fullForElement(const LFEdition& edition,
                                                                                Map groupMap, Map elementMap,
                                                                                float width, float height)
{
    // Starting from a copy keeps keys that are not handled here, such as the shape settings a
    // subclass reads later. All reads below go to elementMap, so no written key can affect a later
    // one.
    Map element = elementMap;
    const auto copyFloat = [&](const char* key, const char* from) {
        element.insert(QLatin1String(key), mapFloat(elementMap, QLatin1String(from)));
    };
    element.insert(QStringLiteral("relationToGroupIndex"), LightFlare::mapInt(elementMap, QStringLiteral("comboboxcurrentindex")));
    for (const char* key : {"r", "r_horizontal", "x_offset", "y_offset", "hue", "saturation", "rainbowfrequency",
                            "gaussianSigmaRelative"})
        copyFloat(key, key);
    element.insert(QStringLiteral("elementLocation"), LightFlare::mapPoint(elementMap, QStringLiteral("elementLocation")));
    copyFloat("scale", "scaleToSprite");
    copyFloat("brightness", "brightnessToSprite");
    copyFloat("aspect", "aspectRatio");
    copyFloat("orientation", "orientationToSprite");

    const Map placement = edition.cal_paramsTextureLocationEtc_fromEleAndGroupV2(groupMap, element, width, height);
    // Placement goes in last, so its values replace element entries of the same name.
    for (auto it = placement.cbegin(); it != placement.cend(); ++it)
        element.insert(it.key(), it.value());
    return element;
}
