#pragma once

// The headers of the classes NLFBoundClasses.def binds.
#include "GFlareEleNodeMaxBtwChldrn.h"
#include "GGroupOnRay.h"
#include "GGroupOnXY.h"
// Expanded from GStarBurstFamily.def.
#include "GStarBurst12.h"
#include "GStarBurstFanRays.h"
#include "GStarBurstSnowGlow.h"
#include "GStarBurstSunRays.h"
#include "GStarBurstSunRaysDense.h"
#include "GStarBurstSunRaysLong.h"
#include "GStarBurstSunRaysSymmetric.h"
