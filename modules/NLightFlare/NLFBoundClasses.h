#pragma once

// The headers of the classes NLFBoundClasses.def binds.
#include "V2ChromaHoop.h"
#include "V2GlowDisc4.h"
#include "V2GlowDiscFading.h"
#include "V2GlowRing.h"
#include "V2GroupRelativeToOnePxl.h"
#include "V2LightMask.h"
#include "V2LoadImageDrawIt.h"
#include "V2SpotLight.h"
#include "V2StreakBumpCombo.h"
#include "V2StreakCombo.h"
#include "V2TriangleTwoSpike.h"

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
