#version 330
// The glow disc in display values.
#define LINEAR_LIGHTNESS 0
@LF_LIGHTFLAREGLOWDISC4@
