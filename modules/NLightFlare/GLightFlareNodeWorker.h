#pragma once

#include "TNodeWorker.h"

// Worker base of the older flare line; adds nothing.
class GLightFlareNodeWorker : public TNodeWorker
{
    Q_OBJECT

public:
    GLightFlareNodeWorker(unsigned a, unsigned b);
};
