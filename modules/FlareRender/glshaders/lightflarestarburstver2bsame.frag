#version 330
// The fixed-width star-burst rays in display values.
#define LINEAR_LIGHTNESS 0
@LF_HSL@
@LF_FALLOFF@
@LF_LIGHTFLARERAYS@
@LF_LIGHTFLARESTARBURSTVER2BSAME@
