#version 330
// The star burst's polygon background in linear light.
#define LINEAR_LIGHTNESS 1
@LF_HSL@
@LF_LIGHTFLARESTARPOLYGONBACKGROUND5@
