#pragma once

#include "TSFbo.h"

// A cut-out as the views show it. The filters work on colour alone; a view
// gets the colour over a checkerboard wherever the source's alpha is
// transparent.
class CutOutView
{
public:
    // An opaque GL_RGBA16F image of colour's size (its uid, scale and name):
    // colour over grey squares of 8 pixels (light where the square's column
    // and row add up to an even number), by alphaSource's alpha. Empty when
    // either is empty or the pass cannot be built.
    static TSFbo overCheckerboard(const TSFbo& colour, const TSFbo& alphaSource);
};
