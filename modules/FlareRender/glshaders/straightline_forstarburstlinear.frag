#version 330
// The straight ray along x in linear light.
#define ALONG_X 1
@LF_STRAIGHTLINE_FORSTARBURST@
