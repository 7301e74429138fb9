#pragma once

#include "TTreeNodeLayerWorker.h"

#include <QMap>
#include <QVariant>

// The base of every flare worker: draws nothing and finds the parameters of
// the group the layer belongs to.
class V2LightFlareBaseNodeWorker : public TTreeNodeLayerWorker
{
    Q_OBJECT

public:
    V2LightFlareBaseNodeWorker(const QString& name, unsigned a, unsigned b);

    QString doProc(TSFbo& image) override;

    // The parent group worker's map, or the default group map outside a group.
    QMap<QString, QVariant> get_param_group_from_GroupRelativeToOnePxl(TSFbo& image) const;
};
