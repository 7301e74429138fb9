#pragma once

#include "ImagecoreExport.h"
#include "GLProg.h"

#include <QSize>

class TSFbo;

// The pyramid steps the filters build on. Needs a current context.
//
// A reduced image of w x h has reducedSize() = (floor(w/2 + 0.5) + 1,
// floor(h/2 + 0.5) + 1): its pixel j sits on pixel 2j of the finer image, so it
// covers the whole finer image. reduce() filters with the 5-tap binomial
// kernel (1 4 6 4 1)/16, expanding samples the coarse image bilinearly at the
// fine pixel's position; both mirror at the edges.
//
// Detail images hold difference + 0.5, so unsigned formats keep them; callers
// take sample - 0.5. Luminance is BT.709 (0.2126, 0.7152, 0.0722). Every
// operation writes into the caller's image; an empty output image is first made
// with the size and format noted at the operation. Inputs and outputs must be
// different images.
class IMAGECORE_EXPORT GLPyramidBase
{
public:
    GLPyramidBase();
    virtual ~GLPyramidBase();

    static QSize reducedSize(const QSize& size);

    // half = blurred, subsampled src (empty: reducedSize, src's format).
    void reduce(const TSFbo& src, TSFbo& half);
    // detail = Y(src) - Y(expand(half)) + 0.5 in every channel (empty: src's size, GL_R16F).
    void laplacianYOnly(const TSFbo& src, const TSFbo& half, TSFbo& detail);
    // full.rgb = expand(half).rgb + (detail - 0.5), adding the luminance detail to
    // each channel (empty: detail's size, half's format).
    void reconstructYOnly(const TSFbo& detail, const TSFbo& half, TSFbo& full);
    // full = expand(half) with its luminance replaced by fineY (empty: fineY's
    // size, half's format).
    void expandYGuided(const TSFbo& fineY, const TSFbo& half, TSFbo& full);
    // out = expand(halfY) + detail - 0.5 on the first channel, written to every
    // channel (empty: detail's size, GL_R16F).
    void reconstruct(const TSFbo& detail, const TSFbo& halfY, TSFbo& out);
    // target = expand(halfRGB) with its luminance replaced by fullY (empty:
    // fullY's size, halfRGB's format).
    void expandRGBwithFullY(const TSFbo& fullY, const TSFbo& halfRGB, TSFbo& target);

    // All channels: detail = fine - expand(coarse) + 0.5 and its inverse
    // fine = expand(coarse) + detail - 0.5 (empty outputs: the other fine
    // image's size and format).
    void laplacian(const TSFbo& fine, const TSFbo& coarse, TSFbo& detail);
    void collapse(const TSFbo& detail, const TSFbo& coarse, TSFbo& fine);

private:
    enum class Combine { Detail = 0, DetailY, AddDetail, AddDetailY, AddDetailR, ReplaceY };
    void combine(Combine mode, const TSFbo& fine, const TSFbo& coarse, TSFbo& out);

    GLProg m_reduce;
    GLProg m_combine;
};
