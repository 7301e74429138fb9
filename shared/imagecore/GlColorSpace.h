#pragma once

#include "ImagecoreExport.h"

class TSFbo;

// Colour-space conversions on GPU images.
class IMAGECORE_EXPORT GlColorSpace
{
public:
    // dst = BT.709 luminance 0.2126 R + 0.7152 G + 0.0722 B in every channel
    // (alpha 1), resampled to dst's size; an empty dst becomes a GL_R16F image
    // of src's size. Needs a current context.
    static void RGB2Y(const TSFbo& src, TSFbo& dst);
};
