#pragma once

#include "TNodeFactory.h"

// The registry's factory pair of a registered class Class with its worker
// ClassWorker: create<Class>(parent, id) and create<Class>Worker(a, b), each
// passing its arguments unchanged to the constructor. The class's header
// declares the pair, its .cpp defines it.
#define NLF_DECLARE_FACTORIES(Class)                                                                           \
    Q_DECL_EXPORT TNode* create##Class(TImproc* parent, unsigned id);                                          \
    Q_DECL_EXPORT TNodeWorker* create##Class##Worker(unsigned a, unsigned b);

#define NLF_DEFINE_FACTORIES(Class)                                                                            \
    TNode* create##Class(TImproc* parent, unsigned id) { return new Class(parent, id); }                       \
    TNodeWorker* create##Class##Worker(unsigned a, unsigned b) { return new Class##Worker(a, b); }
