#pragma once

#include "TNode.h"

// Base of the first-generation flare nodes that take part in a group: the
// groups, the element base and the spreads. Adds "className", "text" and
// "version"; the registered class at the end of the chain finalizes it.
class GLightFlareBaseNode : public TNode
{
    Q_OBJECT

public:
    explicit GLightFlareBaseNode(TImproc* parent = nullptr, unsigned id = 0);
};
