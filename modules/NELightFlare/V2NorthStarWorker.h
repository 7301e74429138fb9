#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the north star with V2RenderNorthStar, limit 1,000,000 pixels.
class V2NorthStarWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
