#version 330
// The straight ray along y in display values.
#define ALONG_X 0
@LF_STRAIGHTLINE_FORSTARBURST@
