#version 330
// The star burst's polygon background in display values.
#define LINEAR_LIGHTNESS 0
@LF_HSL@
@LF_LIGHTFLARESTARPOLYGONBACKGROUND5@
