#version 330
// The chroma hoop in linear light.
#define LINEAR_LIGHTNESS 1
@LF_LENSFLARECHROMAHOOP@
