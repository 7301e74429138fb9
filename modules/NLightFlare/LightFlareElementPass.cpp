/*
 * Wraps an element's draw callback in a fixed sequence: reduce the buffer, replace it with a fresh
 * one, draw, optionally blur, and resample to the entry size. The other functions are building
 * blocks for such drawing: uniforms from the element map, a quad draw, an additive pass and a
 * resample. Blending state is shared through the GL context, so the steps that change it put it
 * back.
 */
#include "LightFlareElementPass.h"

#include "DefaultBlendScope.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "GLVertices.h"
#include "GLightFlareEleNodeWorker.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareDrawingArea.h"
#include "TSFbo.h"

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>

namespace LightFlare {

// map is taken by value: the reduction rewrites scale and centre in this copy, which both draw and
// the blur then use, and the caller's map stays as it was.
QString drawElementPass(TSFbo& inOut, QMap<QString, QVariant> map, const ElementPassRules& rules,
                        const std::function<QString(TSFbo&, const QMap<QString, QVariant>&,
                                                    const QVector<QVector2D>&)>& draw)
{
    if (inOut.isEmpty())
        return QStringLiteral("inOut is empty");
    const DefaultBlendScope blend;
    // Taken before the reduction, which may replace inOut with a smaller buffer.
    const QSize entrySize = inOut.size();
    if (rules.areaLimit > 0.f)
        scaleDownInputImgBasedOnDrawingArea(inOut, map, rules.areaLimit);
    inOut = GLightFlareEleNodeWorker::freshElementBuffer(inOut);
    const QVector<QVector2D> quad = mapQuad(map, QStringLiteral("points4_QList_afterTransform"));
    const QString text = draw(inOut, map, quad);
    DefaultBlendScope::restore();
    // Any text from draw skips the blur, but the resampling below still runs, so the caller gets
    // its entry size back either way.
    if (text.isEmpty() && rules.soften)
        LFEdition::nodes().localGaussianBlurAnds2linear(inOut, quad, elementSofteningSigma(map));
    resampleTo(inOut, entrySize);
    return text;
}

float elementSofteningSigma(const QMap<QString, QVariant>& map)
{
    // With a relative sigma of 2 and a scale of 50 pixels this gives 0.1 * 4 * 50 = 20 pixels. A
    // buffer halved beforehand has scale 25 and gets 10, the same softness relative to the
    // element.
    const float g = mapFloat(map, QStringLiteral("gaussianSigmaRelative"));
    return float(0.1 * double(g * g * mapFloat(map, QStringLiteral("scaleInPixels"))));
}

QVector3D elementTint(const QMap<QString, QVariant>& map)
{
    float rgb[3];
    HSLtoRGB(&rgb[0], &rgb[1], &rgb[2], mapFloat(map, QStringLiteral("hue")) * 360.f,
             mapFloat(map, QStringLiteral("saturation")), 0.5f);
    return QVector3D(rgb[0], rgb[1], rgb[2]);
}

void setElementUniforms(QOpenGLShaderProgram* p, const QMap<QString, QVariant>& map, const QVector<QVector2D>& quad)
{
    // Uniforms go to the program in use, so p has to be bound before this call; drawElementQuad
    // binds it only for the draw.
    p->setUniformValue("elementTintColorVec3", elementTint(map));
    p->setUniformValue("HighBrightness", mapFloat(map, QStringLiteral("brightnessIn01")));
    p->setUniformValue("rainbowstart", mapFloat(map, QStringLiteral("hue")));
    p->setUniformValue("rainbowfrequency", mapFloat(map, QStringLiteral("rainbowfrequency")));
    p->setUniformValue("rainbowSaturation", mapFloat(map, QStringLiteral("saturation")));
    p->setUniformValueArray("xyInBaseImage_vec2list", quad.constData(), quad.size());
}

void setClipAndFadeOff(QOpenGLShaderProgram* p)
{
    p->setUniformValue("clip_YN", false);
    p->setUniformValue("fading_YN", false);
}

void drawElementQuad(TSFbo& target, QOpenGLShaderProgram* p)
{
    target.bind();
    target.bindViewport();
    p->bind();
    GLProg::disableGlBlending();
    GLVertices::stdRect().draw();
    p->release();
    target.release();
}

void addLightOnto(const TSFbo& light, TSFbo& target)
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    f->glEnable(GL_BLEND);
    f->glBlendEquationSeparate(GL_FUNC_ADD, GL_MAX);
    // Colours 0.3 and 0.5 add up to 0.8. GL_MAX ignores the factors, so the alpha pair here has no
    // effect on the result.
    f->glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ZERO);
    GLImFilter copy(QStringLiteral(":/imagecore/glshaders/copy.frag"));
    copy.proc(light, target);
    DefaultBlendScope::restore();
}

void resampleTo(TSFbo& buffer, const QSize& size)
{
    if (buffer.size() == size)
        return;
    TSFbo resized(size, buffer.internalFormat());
    buffer.scaleTo(resized);
    buffer = resized;
}

} // namespace LightFlare
