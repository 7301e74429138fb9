#pragma once

#include "ImagecoreExport.h"
#include "TTreeNodeLayer.h"

// The folder node: a layer without parameters of its own that only groups
// its children. TBase registers it ("TENodeEmpty", node class) with the two
// factories below.
class IMAGECORE_EXPORT TENodeEmpty : public TTreeNodeLayer
{
    Q_OBJECT

public:
    explicit TENodeEmpty(TTreeNode* parent = nullptr);
    ~TENodeEmpty() override;
};

// A new folder whose parent is the argument when it is a tree node (else none).
IMAGECORE_EXPORT TEBase* createTENodeEmpty(TEBase* parent);
