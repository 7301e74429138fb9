#version 330
// The spot light in display values.
#define LINEAR_LIGHTNESS 0
@LF_SPOTLIGHTRAINBOW@
