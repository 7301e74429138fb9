#pragma once

#include "ImagecoreExport.h"
#include "TNode.h"

// The root of an older-framework node tree (node class and QML type
// "TNodeRoot", registered by TControls): the source image ("imageUrl") with
// its placement ("inputTranslate", "inputRotate" in turns, "inputScale") and
// a brightness / contrast adjustment of the result.
class IMAGECORE_EXPORT TNodeRootWithAdjust : public TNode
{
    Q_OBJECT

public:
    explicit TNodeRootWithAdjust(TImproc* parent = nullptr, unsigned id = 0);
    ~TNodeRootWithAdjust() override;

    TImprocWorker* createImproc() override;
};
