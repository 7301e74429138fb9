#pragma once

#include "ImagecoreExport.h"
#include "TNode.h"

// The image-list node of an older-framework tree (node class and QML type
// "TImpImageList", registered by TControls): "imageUrl" names the image the
// tree takes as its source.
class IMAGECORE_EXPORT TImpImageList : public TNode
{
    Q_OBJECT

public:
    explicit TImpImageList(TImproc* parent = nullptr, unsigned id = 0);
    ~TImpImageList() override;

    TImprocWorker* createImproc() override;
};
