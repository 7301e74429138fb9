#pragma once

#include "TSFbo.h"

#include <opencv2/core.hpp>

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
    // The same for a picture in memory (a thumbnail's): an RGBA image of 8
    // or 16 bits becomes RGB of its depth, colour over the checkerboard by
    // its own alpha; any other image is returned as it is.
    static cv::Mat overCheckerboard(const cv::Mat& rgba);
};
