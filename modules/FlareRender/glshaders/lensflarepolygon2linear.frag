#version 330
// The rounded polygon in linear light.
#define LINEAR_LIGHTNESS 1
@LF_LENSFLAREPOLYGON2@
