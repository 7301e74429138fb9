#pragma once

#include "TSFbo.h"
#include "V2EleNodeSubVer2Worker.h"

// Draws the glow through the user's mask with V2RenderLightMask, limit
// 1,000,000 pixels. The mask is read again only when "maskimagefilepath"
// changes; nothing is drawn before one was read.
class V2LightMaskWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString doProc(TSFbo& image) override;
    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;

private:
    TSFbo m_occlusionIn;
};
