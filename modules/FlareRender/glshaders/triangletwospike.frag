#version 330
// The two-spike triangle in display values.
#define LINEAR_LIGHTNESS 0
@LF_TRIANGLETWOSPIKE@
