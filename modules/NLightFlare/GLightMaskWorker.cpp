/*
 * Draws a glow disc and, when a mask picture is loaded, sends it through one scattering pass
 * towards the disc's centre. doProc reloads the mask on a path change, reduces a large image,
 * draws the disc with render and hands it to lightThroughtMaskRender before resampling to the
 * entry size. The static passes take their settings as arguments, so the occlusion post-process
 * can call scatterPass too; only the mask buffer lives on between runs.
 */
#include "GLightMaskWorker.h"

#include "GGlowDisc4Worker.h"
#include "GLImFilter.h"
#include "GLProg.h"
#include "LFUserImage.h"
#include "LFEdition.h"
#include "LightFlare.h"
#include "LightFlareDrawingArea.h"
#include "LightFlareElementPass.h"

#include <QUrl>

namespace {

constexpr float kDrawingAreaLimit = 1000000.f;

} // namespace

GLightMaskWorker::GLightMaskWorker(unsigned a, unsigned b)
    : GLightFlareEleNodeWorker(a, b)
{
}

QString GLightMaskWorker::doProc(TSFbo& inOut)
{
    QMap<QString, QVariant> map = placedParams(inOut);
    const QString maskKey = QStringLiteral("maskimagefilepath");
    if (isPmValueChanged(maskKey))
        LFUserImage::load(map.value(maskKey).toUrl(), m_occlusionIn, kMaskPixels);

    // Taken before the reduction below, which can change inOut's size; resampleTo needs it to hand
    // back the size that came in.
    const QSize size = inOut.size();
    LightFlare::scaleDownInputImgBasedOnDrawingArea(inOut, map, kDrawingAreaLimit);
    const QString text = render(inOut, map);
    // With no mask loaded the plain disc is the result, not a black image.
    if (!m_occlusionIn.isEmpty()) {
        lightThroughtMaskRender(inOut, m_occlusionIn, map);
        playNice();
    }
    GLProg::disableGlBlending();
    LightFlare::resampleTo(inOut, size);
    return text;
}

QString GLightMaskWorker::render(TSFbo& image, QMap<QString, QVariant> map)
{
    image = freshElementBuffer(image);
    // map is a by-value copy, so these fixed entries replace the node's own for this draw only.
    // With r1 to r5 at 0, the one stretch of any width runs from 0 to 0.95.
    for (const char* key : {"r1", "r2", "r3", "r4", "r5"})
        map.insert(key, 0.0);
    map.insert("r6", 0.95);
    for (const char* key : {"v0", "v1", "v2", "v3", "v4", "v5"})
        map.insert(key, 1.0);
    map.insert("v6", 0.0);
    for (const char* key : {"powerVal01", "powerVal12", "powerVal23", "powerVal34", "powerVal45"})
        map.insert(key, 1.0);
    return GGlowDisc4Worker::render(image, map);
}

QString GLightMaskWorker::lightThroughtMaskRender(TSFbo& light, TSFbo& mask, QMap<QString, QVariant> map)
{
    const LFLightScatter::Method method =
        LFLightScatter::method(LightFlare::mapInt(map, QStringLiteral("methodIndex")), 1);
    if (method == LFLightScatter::Method::None)
        return QString();
    const float decay = LightFlare::mapFloat(map, QStringLiteral("decay"));
    const QPointF center = LightFlare::mapPoint(map, QStringLiteral("ptTextureCenter"));
    // The centre counts in pixels of light at its present size: x 250 in a width of 1000 becomes
    // 0.25.
    const QVector2D position(float(center.x()) / float(light.width()), float(center.y()) / float(light.height()));
    scatterPass(light, mask, method, LFLightScatter::elementExposure(method, decay), decay, position);
    return QString();
}

void GLightMaskWorker::scatterPass(TSFbo& light, const TSFbo& mask, LFLightScatter::Method method, float exposure,
                                   float decay, const QVector2D& lightPosition)
{
    GLImFilter pass(LFEdition::nodes().shaderPath(LFLightScatter::program(method)),
                    QStringLiteral(":/imagecore/glshaders/default.vert"));
    GLProg::disableGlBlending();
    pass.setUniformValue(QStringLiteral("exposure"), exposure);
    pass.setUniformValue(QStringLiteral("decay"), LFLightScatter::decayUniform(method, decay));
    pass.setUniformValue(QStringLiteral("num_samples"), float(LFLightScatter::kSamples));
    pass.setUniformValue(QStringLiteral("lightPositionOnScreen"), lightPosition);
    light = pass.filter(light, mask);
}
