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
// Expanded from their own tables.
#include "GAnamorphicLineFlareType1.h"
#include "GChromaHoop.h"
#include "GGlowDisc4.h"
#include "GGlowDiscFading.h"
#include "GGlowRing.h"
#include "GPolygonEle2.h"
#include "GSpotLight.h"
#include "GTriangleTwoSpike.h"
