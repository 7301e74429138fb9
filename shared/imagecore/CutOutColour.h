#pragma once

#include "ImagecoreExport.h"

#include <opencv2/core.hpp>

// The colour a cut-out's filters see. A filter that mixes neighbours must
// weight each colour by its alpha, or the colour kept under transparent
// pixels (often black) bleeds into the soft edge. The filters work on colour
// alone, so the weighting is done once, on their input: every pixel's
// colour becomes a c + (1 - a) f, where f is the alpha-weighted mean colour
// of its surroundings (pulled from ever coarser averages of the
// premultiplied image). Opaque pixels keep their colour; transparent ones
// take their neighbours' whatever was stored under them; a blur of the
// result matches the blur of the alpha-weighted colour on a smooth subject.
class IMAGECORE_EXPORT CutOutColour
{
public:
    // An RGBA image of 8 or 16 bits with some transparency: the same image
    // (alpha included) with its colour weighted as above. Any other image
    // is returned as it is.
    static cv::Mat filled(const cv::Mat& rgba);
};
