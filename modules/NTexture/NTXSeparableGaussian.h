#pragma once

#include "TSFbo.h"

// The separable Gaussian of sepgauss.frag (sigma radius pixels, taps out to
// twice the radius, all four channels), horizontal then vertical, into a new
// image like the input; the horizontal image is gone when it returns.
TSFbo ntxSeparableGaussian(const TSFbo& image, float radius);
