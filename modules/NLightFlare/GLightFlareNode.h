#pragma once

#include "TNode.h"

// Base of the older flare line: "text", "version" and the marker
// "haveMember_m_param_sprite". No class of the group line derives from it.
class GLightFlareNode : public TNode
{
    Q_OBJECT

public:
    explicit GLightFlareNode(TImproc* parent = nullptr, unsigned id = 0);
};
