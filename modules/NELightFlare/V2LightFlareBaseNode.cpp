/*
 * Forwards the parent to the layer base and adds no state.
 */
#include "V2LightFlareBaseNode.h"

V2LightFlareBaseNode::V2LightFlareBaseNode(TTreeNode* parent)
    : TTreeNodeLayer(parent)
{
}
