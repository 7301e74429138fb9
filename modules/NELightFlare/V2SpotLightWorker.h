#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the spot light with V2RenderSpotLight, limit 1,000,000 pixels.
class V2SpotLightWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
