#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the straight-line bursts with V2RenderStrainghtLineBursts; its
// limit, 9,000,000 pixels, takes no part.
class V2StrainghtLineBurstsWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
