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
};
