#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the bump streak combo with V2RenderStreakBumpCombo, limit 9,000,000
// pixels (its sub-renderers draw with their own).
class V2StreakBumpComboWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
