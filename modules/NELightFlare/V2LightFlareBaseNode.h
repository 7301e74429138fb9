#pragma once

#include "TTreeNodeLayer.h"

// The type that the group layer and every element layer share.
class V2LightFlareBaseNode : public TTreeNodeLayer
{
    Q_OBJECT

public:
    explicit V2LightFlareBaseNode(TTreeNode* parent = nullptr);
};
