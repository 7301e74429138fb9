/*
 * Draws a fading glow disc into the image, then runs a scattering pass that reads the glow and the
 * mask and replaces the image with its result. The mask must be set before rendering; the disc's
 * quad is reused to place the second pass.
 */
#include "V2RenderLightMask.h"

#include "GLProg.h"
#include "GLVertices.h"
#include "LightFlare.h"
#include "V2RenderGlowDiscFading.h"

#include <QDebug>

#include <cmath>

namespace {

constexpr float kSamples = 300.f;

// Maps decay from 0..1 to 0.8..1; 0.5 gives 0.9.
float decayingWeight(float decay)
{
    return float(0.8 + 0.2 * double(decay));
}

} // namespace

float V2RenderLightMask::exposure(int method, float decay)
{
    if (method == 1)
        return 1.f / kSamples;
    if (method != 0)
        return 0.f;
    const float q = decayingWeight(decay);
    // Sums 300 weights 1, q, q squared and so on; q = 1 would divide by zero and is handled apart.
    // For q = 0.9 the sum is about 10 and the exposure about 0.2.
    const float sum = q == 1.f ? kSamples : float((1.0 - std::pow(double(q), 300.0)) / double(1.f - q));
    return 2.f * (1.f / sum);
}

QString V2RenderLightMask::renderElementW4PtsRenderingArea(TSFbo& image, Map fullElementMap, int mode)
{
    V2RenderGlowDiscFading glow;
    glow.renderElementW4PtsRenderingArea(image, fullElementMap, mode);
    points4_mp11_QVector_afterTransform = glow.points4_mp11_QVector_afterTransform;
    qDebug() << "points4_mp11_QVector_afterTransform" << points4_mp11_QVector_afterTransform;

    const int method = LightFlare::mapInt(fullElementMap, QStringLiteral("methodIndex"));
    const float decay = LightFlare::mapFloat(fullElementMap, QStringLiteral("decay"));
    // Without a mask or a known method, the plain glow stays as the result.
    if (m_occlusionIn.isEmpty() || (method != 0 && method != 1)) {
        GLProg::disableGlBlending();
        return QString();
    }
    const QPointF center = LightFlare::mapPoint(fullElementMap, QStringLiteral("ptTextureCenter"));
    // Turns the centre from pixels into fractions of the image: x = 960 in a width of 1920 gives
    // 0.5.
    const QVector2D light(float(center.x()) / float(image.width()), float(center.y()) / float(image.height()));

    // A separate target is needed because the pass samples image, and OpenGL leaves reading and
    // writing one texture at once undefined.
    TSFbo scattered(image.size(), image.internalFormat());
    scattered.bind();
    scattered.bindViewport();
    GLProg::disableGlBlending();
    GLProg prog(LightFlare::shaderPath(method == 0 ? "lightscatterocclusion.frag" : "lightscatterocclusionmethod2.frag"),
                LightFlare::shaderPath("lightflareelemen4ptsarea.vert"));
    QOpenGLShaderProgram* p = prog.program();
    p->bind();
    p->setUniformValueArray("xyInBaseImage_vec2list", points4_mp11_QVector_afterTransform.constData(),
                            points4_mp11_QVector_afterTransform.size());
    p->setUniformValue("exposure", exposure(method, decay));
    p->setUniformValue("decay", method == 0 ? decayingWeight(decay) : decay);
    p->setUniformValue("num_samples", kSamples);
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
