#pragma once

#include "GLightFlareGroupingWorker.h"

// Worker of a Position Group; its class gives the sprite map's "thisNodeType" 2.
class GGroupOnXYWorker : public GLightFlareGroupingWorker
{
    Q_OBJECT

public:
    GGroupOnXYWorker(unsigned a, unsigned b);
};
