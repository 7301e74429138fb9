#version 330
// The edge rings in linear light.
#define LINEAR_LIGHTNESS 1
@LF_HSL@
@LF_GLOWEDGERING@
