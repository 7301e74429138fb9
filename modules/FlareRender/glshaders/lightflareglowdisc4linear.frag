#version 330
// The glow disc in linear light.
#define LINEAR_LIGHTNESS 1
@LF_LIGHTFLAREGLOWDISC4@
