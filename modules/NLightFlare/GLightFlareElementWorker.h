#pragma once

#include "GLightFlareNodeWorker.h"

// Worker base of the older flare elements; adds nothing.
class GLightFlareElementWorker : public GLightFlareNodeWorker
{
    Q_OBJECT

public:
    GLightFlareElementWorker(unsigned a, unsigned b);
};
