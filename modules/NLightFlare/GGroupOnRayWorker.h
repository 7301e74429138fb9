#pragma once

#include "GLightFlareGroupingWorker.h"

// Worker of a Ray Group; its class gives the sprite map's "thisNodeType" 1.
class GGroupOnRayWorker : public GLightFlareGroupingWorker
{
    Q_OBJECT

public:
    GGroupOnRayWorker(unsigned a, unsigned b);
};
