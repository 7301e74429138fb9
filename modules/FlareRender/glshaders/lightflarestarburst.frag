#version 330
// The star-burst rays in display values.
#define LINEAR_LIGHTNESS 0
@LF_HSL@
@LF_LIGHTFLARERAYS@
@LF_LIGHTFLARESTARBURST@
