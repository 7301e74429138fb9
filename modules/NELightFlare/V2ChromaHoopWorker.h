#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the chroma hoop with V2RenderChromaHoop, limit 1,000,000 pixels.
class V2ChromaHoopWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
