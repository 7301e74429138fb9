#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the two-spike triangle with V2RenderGlowTriangle, limit 1,000,000 pixels.
class V2TriangleTwoSpikeWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
