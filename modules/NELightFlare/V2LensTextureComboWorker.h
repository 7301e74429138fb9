/*
 * Declares a worker that inherits its constructors and overrides a single step, the one that names
 * the renderer and its limit.
 */
#pragma once

#include "V2EleNodeSubVer2Worker.h"

// Draws the sub-elements with V2RenderLensTextureCombo.
class V2LensTextureComboWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;
};
