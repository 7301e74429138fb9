/*
 * Draws a fading glow disc into the image, then replaces the image with a pass that samples both
 * that glow and a mask picture. The caller has to set m_occlusionIn before drawing; without a
 * mask, or with method None, the glow stays as drawn.
 */
#include "V2RenderLightMask.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LFLightScatter.h"
#include "LightFlare.h"
#include "V2RenderGlowDiscFading.h"

#include <QDebug>


float V2RenderLightMask::exposure(int method, float decay)
{
    return LFLightScatter::elementExposure(LFLightScatter::method(method, 0), decay);
}

QString V2RenderLightMask::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    V2RenderGlowDiscFading glow(edition());
    glow.renderElementW4PtsRenderingArea(image, fullElementMap, mode);
    // The glow painter stores the quad in its own object, so it is copied here for the sampling
    // pass and for callers that read this object's points.
    points4_mp11_QVector_afterTransform = glow.points4_mp11_QVector_afterTransform;
    qDebug() << "points4_mp11_QVector_afterTransform" << points4_mp11_QVector_afterTransform;

    const LFLightScatter::Method method =
        LFLightScatter::method(LightFlare::mapInt(fullElementMap, QStringLiteral("methodIndex")), 0);
    const float decay = LightFlare::mapFloat(fullElementMap, QStringLiteral("decay"));
    if (m_occlusionIn.isEmpty() || method == LFLightScatter::Method::None) {
        GLProg::disableGlBlending();
        return QString();
    }
    const QPointF center = LightFlare::mapPoint(fullElementMap, QStringLiteral("ptTextureCenter"));
    // Pixels to texture coordinates: a centre at (960, 540) in a 1920 x 1080 image becomes (0.5,
    // 0.5).
    const QVector2D light(float(center.x()) / float(image.width()), float(center.y()) / float(image.height()));

    // The pass reads the glow from image, so it needs a separate target: a texture cannot be
    // sampled while it is being drawn to. Size and format match because the result takes the place
    // of image at the end.
    TSFbo scattered(image.size(), image.internalFormat());
    scattered.bind();
    scattered.bindViewport();
    // The samples already contain the glow, so the pass must write its result unblended.
    GLProg::disableGlBlending();
    GLProg prog(edition().shaderPath(LFLightScatter::program(method)),
                edition().shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", points4_mp11_QVector_afterTransform.constData(),
                            points4_mp11_QVector_afterTransform.size());
    p->setUniformValue("exposure", LFLightScatter::elementExposure(method, decay));
    p->setUniformValue("decay", LFLightScatter::decayUniform(method, decay));
    p->setUniformValue("num_samples", float(LFLightScatter::kSamples));
    p->setUniformValue("lightPositionOnScreen", light);
    prog.setTexture2D(QStringLiteral("inputTexture0"), image.texture(), 0, GL_MIRRORED_REPEAT, GL_LINEAR);
    prog.setTexture2D(QStringLiteral("inputTexture1"), m_occlusionIn.texture(), 1, GL_MIRRORED_REPEAT, GL_LINEAR);
    GLVertices::stdRect().draw();
    p->release();
    scattered.release();
    image = scattered;
    GLProg::disableGlBlending();
    return QString();
}
