/*
 * Supplies the frame for elements that draw straight into the group's image, with
 * renderLinearThisNode and the parameter hook as the overridable steps. doProc prepares the two
 * maps and calls the drawing; postProc then passes the result through the selection into out.
 */
#include "V2EleNodeSubVer2Worker.h"

#include "DefaultBlendScope.h"
#include "LFUserImage.h"

#include <QUrl>

V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker(unsigned a, unsigned b)
    : V2LightFlareBaseNodeWorker(a, b)
{
}

QString V2EleNodeSubVer2Worker::proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers)
{
    return procOverTarget(in, out, workers);
}

QString V2EleNodeSubVer2Worker::doProc(TSFbo& buffer)
{
    DefaultBlendScope blend;
    Map elementMap = params();
    // The hook works on a local copy and runs before the drawing, so its changes reach
    // renderLinearThisNode.
    modify_in_params_partialForElement_BFCalFull(elementMap);
    const Map groupMap = get_param_group_from_GroupRelativeToOnePxl(buffer);
    renderLinearThisNode(buffer, elementMap, groupMap);
    return QString();
}

QString V2EleNodeSubVer2Worker::postProc(const TSFbo& in, TSFbo& out)
{
    // Returning early leaves out, the group's image, untouched.
    if (paramValue<float>(QStringLiteral("opacity")) < 0.005f || in.isEmpty() || out.isEmpty())
        return QString();
    DefaultBlendScope blend;
    TSFbo selected = out;
    applySelection(in, selected);
    out = selected;
    return QString();
}

QString V2EleNodeSubVer2Worker::renderLinearThisNode(TSFbo& buffer, Map elementMap, Map groupMap)
{
    Q_UNUSED(buffer);
    Q_UNUSED(elementMap);
    Q_UNUSED(groupMap);
    return QString();
}

void V2EleNodeSubVer2Worker::modify_in_params_partialForElement_BFCalFull(Map& elementMap)
{
    Q_UNUSED(elementMap);
}

void V2EleNodeSubVer2Worker::reloadUserImage(TSFbo& kept)
{
    const QString key = QStringLiteral("maskimagefilepath");
    // The file is read only when its path changes, so kept has to live on between requests.
    if (isPmValueChanged(key))
        LFUserImage::load(paramValue<QUrl>(key), kept);
}
