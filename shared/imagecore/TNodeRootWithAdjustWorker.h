#pragma once

#include "ImagecoreExport.h"
#include "TNodeWorker.h"

// The worker of the older framework's root node (TNodeRootWithAdjust). Its
// pass draws the tree's source (setSource: the image list's picture or the
// root's setInput) into out, placed without blending by "inputTranslate",
// "inputScale" and "inputRotate" (turns), then its children into that image,
// then rgb' = (rgb - 0.5) * (1 + "contrast") + 0.5 + "brightness" (alpha
// kept). Without a source the children draw on the cleared image.
class IMAGECORE_EXPORT TNodeRootWithAdjustWorker : public TNodeWorker
{
    Q_OBJECT

public:
    TNodeRootWithAdjustWorker(unsigned a, unsigned b);
    ~TNodeRootWithAdjustWorker() override;

    // The core's side, before each pass.
    void setSource(const TSFbo& source) { m_source = source; }

    QString proc(const TSFbo& in, TSFbo& out, QList<const TNodeWorker*>& workers) override;

private:
    TSFbo m_source;
};
