#pragma once

#include "TSFbo.h"
#include "V2EleNodeSubVer2Worker.h"

// Draws the user's picture with V2RenderLoadImageDrawIt, limit 1,000,000
// pixels. The picture is read again only when "maskimagefilepath" changes;
// nothing is drawn before one was read.
class V2LoadImageDrawItWorker : public V2EleNodeSubVer2Worker
{
    Q_OBJECT

public:
    using V2EleNodeSubVer2Worker::V2EleNodeSubVer2Worker;

    QString doProc(TSFbo& image) override;
    QString renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                 QMap<QString, QVariant> groupMap) override;

private:
    TSFbo m_loadedImage;
};
