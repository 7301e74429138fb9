#pragma once

#include "ImagecoreExport.h"
#include "TSFbo.h"

#include <memory>

class GLImFilter;

// The guided filter (box-filter form), channel by channel: channel c of the
// guide guides channel c of the filtered image.
//
// setup(guide, second): with an empty second the guide filters itself; else
// second is filtered under the guide (same size). proc(radius, regularisation)
// returns the smoothed image (guide's size, format and scale; alpha of the
// filtered image kept), with eps = regularisation^2 and the window
// (2 radius + 1)^2:
//   mean_I, mean_p, corr_II, corr_Ip = box means of I, p, I*I, I*p
//   a = (corr_Ip - mean_I mean_p) / (corr_II - mean_I^2 + eps)
//   b = mean_p - a mean_I
//   q = box(a) I + box(b)
// Borders are mirrored with the edge pixel repeated. The box means are sums
// of power-of-two windows built by doubling, so a box costs about
// 2 log2(2 radius + 1) cheap passes per direction, whatever the radius; the
// sums stay local, so float precision does not depend on the image size.
//
// The filter holds eight images (the inputs, their products, and the box
// means), released with it. Needs a current context.
class IMAGECORE_EXPORT GLGuidedChSeparated
{
public:
    GLGuidedChSeparated();
    ~GLGuidedChSeparated();

    void setup(const TSFbo& guide, const TSFbo& second);
    // Empty (logged) before setup, for a second image of another size, or a
    // negative radius.
    TSFbo proc(int radius, float regularisation);

private:
    // Box mean of image over (2 radius + 1)^2.
    TSFbo boxMean(const TSFbo& image, int radius);
    TSFbo boxSum1D(const TSFbo& image, int radius, bool horizontal);

    std::unique_ptr<GLImFilter> m_sum;      // two shifted samples, weighted
    std::unique_ptr<GLImFilter> m_products; // I*I and I*p
    std::unique_ptr<GLImFilter> m_coefficients;
    std::unique_ptr<GLImFilter> m_result;

    TSFbo m_guide;
    TSFbo m_second;
    TSFbo m_guideSquare;
    TSFbo m_guideSecond;
    TSFbo m_meanGuide;
    TSFbo m_meanSecond;
    TSFbo m_meanGuideSquare;
    TSFbo m_meanGuideSecond;
};
