#version 330
// The spot light in linear light.
#define LINEAR_LIGHTNESS 1
@LF_SPOTLIGHTRAINBOW@
