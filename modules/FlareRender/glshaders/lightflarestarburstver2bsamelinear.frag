#version 330
// The fixed-width star-burst rays in linear light.
#define LINEAR_LIGHTNESS 1
@LF_HSL@
@LF_FALLOFF@
@LF_LIGHTFLARERAYS@
@LF_LIGHTFLARESTARBURSTVER2BSAME@
