/*
 * Runs the steps that the element workers share, leaving the drawing itself to an override of
 * renderLinearThisNode. doProc collects the two parameter maps, makes sure the target may be drawn
 * into and calls that override, which can use renderWith to run a renderer. postProc then decides
 * whether the drawn image becomes the output.
 */
#include "V2EleNodeSubVer2Worker.h"

#include "LFUserImage.h"
#include "TSFbo.h"
#include "V2GroupRelativeToOnePxlWorker.h"

#include <QUrl>

V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker(const QString& name, unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(name, a, b)
{
}

QString V2EleNodeSubVer2Worker::doProc(TSFbo& image)
{
    QMap<QString, QVariant> elementMap = params();
    // Lets a subclass adjust its copy of the parameters before they are drawn with.
    modify_in_params_partialForElement_BFCalFull(elementMap);
    const QMap<QString, QVariant> groupMap = get_param_group_from_GroupRelativeToOnePxl(image);
    // Outside a group the image is the one below, which is never drawn into.
    if (!qobject_cast<V2GroupRelativeToOnePxlWorker*>(parent()) && !image.isEmpty())
        image = image.clone();
    return renderLinearThisNode(image, elementMap, groupMap);
}

QString V2EleNodeSubVer2Worker::postProc(const TSFbo& drawn, TSFbo& output)
{
    // Below half a percent of opacity the layer counts as invisible and the output stays as it is.
    if (paramValue<float>(QStringLiteral("opacity")) < 0.005f || drawn.isEmpty() || output.isEmpty())
        return QString();
    if (paramValue<int>(QStringLiteral("selType")) == 0)
        output = drawn;
    return QString();
}

// Draws nothing and reports no error; concrete workers override it.
QString V2EleNodeSubVer2Worker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                     QMap<QString, QVariant> groupMap)
{
    Q_UNUSED(image);
    Q_UNUSED(elementMap);
    Q_UNUSED(groupMap);
    return QString();
}

void V2EleNodeSubVer2Worker::modify_in_params_partialForElement_BFCalFull(QMap<QString, QVariant>& elementMap)
{
    Q_UNUSED(elementMap);
}

QString V2EleNodeSubVer2Worker::renderWith(V2RenderToThePxlEleNode& renderer, TSFbo& image,
                                           const QMap<QString, QVariant>& elementMap,
                                           const QMap<QString, QVariant>& groupMap, float limit)
{
    const QString text = renderer.renderElementFast(image, elementMap, groupMap, limit);
    // Copied now because the template overload's renderer is a local object that is gone after the
    // call.
    m_points4 = renderer.points4_mp11_QVector_afterTransform;
    return text == QLatin1String("no drawing") ? QString() : text;
}

void V2EleNodeSubVer2Worker::reloadUserImage(TSFbo& kept)
{
    const QString key = QStringLiteral("maskimagefilepath");
    // Tied to a changed path, so the file is not decoded again for every request.
    if (isPmValueChanged(key))
        LFUserImage::load(params().value(key).toUrl(), kept);
}
