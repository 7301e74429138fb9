#version 330
// The chroma hoop in display values.
#define LINEAR_LIGHTNESS 0
@LF_LENSFLARECHROMAHOOP@
