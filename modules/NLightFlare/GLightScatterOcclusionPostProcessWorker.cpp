/*
 * Scatters the incoming image through a mask, with the rays centred on the flare element that is
 * this worker's parent. doProc takes the centre from the parent's placed parameters and the rest
 * from its own, gathers both in one map and passes it to the static render. That turns the map
 * into an exposure and leaves the drawing to GLightMaskWorker::scatterPass. The mask buffer is
 * kept between runs and must be non-empty before render is reached.
 */
#include "GLightScatterOcclusionPostProcessWorker.h"

#include "GLProg.h"
#include "GLightFlareEleNodeWorker.h"
#include "GLightMaskWorker.h"
#include "LFUserImage.h"
#include "LightFlare.h"
#include "TGLDriverLock.h"

#include <QDebug>
#include <QOpenGLFunctions_3_3_Core>
#include <QUrl>
#include <QVector2D>

#include <algorithm>

GLightScatterOcclusionPostProcessWorker::GLightScatterOcclusionPostProcessWorker(unsigned a, unsigned b)
    : GLightFlareBaseNodeWorker(a, b)
{
}

QString GLightScatterOcclusionPostProcessWorker::doProc(TSFbo& inOut)
{
    // The cast gives null for a missing parent as well as for one of another type; inOut then
    // stays untouched.
    auto* element = qobject_cast<GLightFlareEleNodeWorker*>(parent());
    if (!element)
        return QString();
    const QVariantMap placement = GLightFlareEleNodeWorker::cal_params_fromRelatedToSprite_toRelatedToImg(
        element->get_param_sprite_fromParentNode(inOut), element->params());
    const QPointF center = LightFlare::mapPoint(placement, QStringLiteral("ptTextureCenter"));

    const QString maskKey = QStringLiteral("maskimagefilepath");
    // "brightnessToSprite" is handed on as "brightness", the key render reads. The centre is
    // divided by the image size: y 300 in a height of 1200 becomes 0.25.
    const QMap<QString, QVariant> map{
        {QStringLiteral("methodIndex"), paramValue<int>(QStringLiteral("methodIndex"))},
        {QStringLiteral("brightness"), paramValue<float>(QStringLiteral("brightnessToSprite"))},
        {QStringLiteral("decay"), paramValue<float>(QStringLiteral("decay"))},
        {maskKey, paramValue<QUrl>(maskKey)},
        {QStringLiteral("lightPositionOnScreen"),
         QPointF(float(center.x()) / float(inOut.width()), float(center.y()) / float(inOut.height()))}};
    if (isPmValueChanged(maskKey))
        LFUserImage::load(paramValue<QUrl>(maskKey), m_occlusionIn, kMaskPixels);
    if (m_occlusionIn.isEmpty()) {
        qDebug() << "mask image for litter scatter occlusion postproc (m_occlusionIn) is empty";
        return QString();
    }
    const QString text = render(inOut, m_occlusionIn, map);
    // glFinish blocks until the GPU has done the scattering, so giveWay is reached with no drawing
    // pending.
    GLProg::funcs()->glFinish();
    TGLDriverLock::giveWay();
    return text;
}

QString GLightScatterOcclusionPostProcessWorker::render(TSFbo& light, TSFbo& mask, QMap<QString, QVariant> map)
{
    const LFLightScatter::Method method = LFLightScatter::method(LightFlare::mapInt(map, QStringLiteral("methodIndex")), 1);
    if (method == LFLightScatter::Method::None)
        return QString();
    // Brightness 0.3 gives k 0.7; from 0.99 upwards k stays at 0.01, so it never reaches 0 or
    // turns negative.
    const float k = std::max(0.01f, 1.f - LightFlare::mapFloat(map, QStringLiteral("brightness")));
    const float decay = LightFlare::mapFloat(map, QStringLiteral("decay"));
    const QPointF position = LightFlare::mapPoint(map, QStringLiteral("lightPositionOnScreen"));
    GLightMaskWorker::scatterPass(light, mask, method, LFLightScatter::exposure(method, decay, k), decay,
                                  QVector2D(position));
    return QString();
}
