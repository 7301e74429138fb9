#version 330
// The rounded polygon in display values.
#define LINEAR_LIGHTNESS 0
@LF_LENSFLAREPOLYGON2@
