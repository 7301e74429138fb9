#pragma once

#include "TEffectMask.h"

// The photo-lab stub: a masked effect without parameters of its own; it
// exists for its layer tree and its worker hands the input on. (Not the
// test-layer module's class of the same name: both register "TTestLayer",
// and the core keeps the later registration.)
class TTestLayer : public TEffectMask
{
    Q_OBJECT

public:
    explicit TTestLayer(QObject* parent = nullptr);
};

// Node factory: the parent is taken only when it is a TTreeNode.
Q_DECL_EXPORT TEBase* createTTestLayer(TEBase* parent);
