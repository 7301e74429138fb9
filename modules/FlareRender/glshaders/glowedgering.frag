#version 330
// The edge rings in display values.
#define LINEAR_LIGHTNESS 0
@LF_HSL@
@LF_GLOWEDGERING@
