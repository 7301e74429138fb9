#version 330
// The star-burst rays in linear light.
#define LINEAR_LIGHTNESS 1
@LF_HSL@
@LF_LIGHTFLARERAYS@
@LF_LIGHTFLARESTARBURST@
