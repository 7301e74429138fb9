/*
 * Gives flare workers their fallbacks: a drawing step that leaves the image untouched, and a group
 * lookup through the QObject parent.
 */
#include "V2LightFlareBaseNodeWorker.h"

#include "V2GroupRelativeToOnePxlWorker.h"

V2LightFlareBaseNodeWorker::V2LightFlareBaseNodeWorker(const QString& name, unsigned a, unsigned b)
    : TTreeNodeLayerWorker(name, a, b)
{
}

QString V2LightFlareBaseNodeWorker::doProc(TSFbo& image)
{
    Q_UNUSED(image);
    return QString();
}

QMap<QString, QVariant> V2LightFlareBaseNodeWorker::get_param_group_from_GroupRelativeToOnePxl(TSFbo& image) const
{
    Q_UNUSED(image);
    // qobject_cast yields null for a missing or different parent, which selects the default map.
    const auto* group = qobject_cast<V2GroupRelativeToOnePxlWorker*>(qobject_cast<TTreeNodeWorker*>(parent()));
    return group ? group->groupMap() : V2GroupRelativeToOnePxlWorker::initialize_m_param_group();
}
