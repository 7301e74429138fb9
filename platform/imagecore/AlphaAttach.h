#pragma once

#include "TSFbo.h"

// A cut-out's transparency on the GPU: the filters work on colour alone, and
// the views see the colour again under the source's alpha.
class AlphaAttach
{
public:
    // A GL_RGBA16F image of colour's size: colour's RGB, alphaSource's alpha.
    // Empty when either is empty or the pass cannot be built.
    static TSFbo withAlphaOf(const TSFbo& colour, const TSFbo& alphaSource);
};
