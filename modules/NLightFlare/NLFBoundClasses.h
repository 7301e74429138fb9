#pragma once

// The headers of the classes NLFBoundClasses.def binds.
#include "GFlareEleNodeMaxBtwChldrn.h"
#include "GGroupOnRay.h"
#include "GGroupOnXY.h"
