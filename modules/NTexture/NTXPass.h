#pragma once

#include "GLImFilter.h"

// One full-image pass of a layer worker: a fragment shader of
// ":/NTexture/gl/shaders/" with the core's default vertex shader. Inputs
// sample with mirrored repeat and linear filtering; results take the size,
// internal format, scale and name of the image they are made like.
class NTXPass : public GLImFilter
{
public:
    explicit NTXPass(const QString& shaderName);

    void setInput(const QString& sampler, const TSFbo& image);
    TSFbo renderLike(const TSFbo& like);
    // A one-axis shader run along x, then along y on the first result: the
    // uniform "offsetOnePixel" is one pixel of image along the axis and the
    // input is "inputTexture0".
    TSFbo renderAlongBothAxes(const TSFbo& image);
};
