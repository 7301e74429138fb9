#version 330
// The two-spike triangle in linear light.
#define LINEAR_LIGHTNESS 1
@LF_TRIANGLETWOSPIKE@
