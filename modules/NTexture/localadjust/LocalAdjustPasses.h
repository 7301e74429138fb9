#pragma once

#include "GLFilterPass.h"

// The one-shader passes of the local-adjust filter. Each differs only in the
// shader pair its initialize loads (module shaders under
// ":/NTexture/gl/shaders/", the Gaussian step from the GPU filter library).
class ShaderPairPass : public GLFilterPass
{
public:
    ShaderPairPass(QString vertexPath, QString fragmentPath);
    bool initialize() override;

private:
    QString m_vertexPath;
    QString m_fragmentPath;
};

// Five-tap binomial step along `offset` (one texel in the blur direction).
class Gauss1d5 : public ShaderPairPass
{
public:
    Gauss1d5();
};

// src1 * weight + src2.
class Blender : public ShaderPairPass
{
public:
    Blender();
};

// One group of four reference levels of the interpolation step.
class LaplacianInterp : public ShaderPairPass
{
public:
    LaplacianInterp();
};

// RGB to packed L*a*b* (tex_img).
class RGB2Lab : public ShaderPairPass
{
public:
    RGB2Lab();
};

// Packed L*a*b* to RGB (tex_img).
class Lab2RGB : public ShaderPairPass
{
public:
    Lab2RGB();
};

// (src1.x, src2.y, src2.z, 1).
class MergeChannels : public ShaderPairPass
{
public:
    MergeChannels();
};

// (r, r, r, 1) of src1.
class SelectFirstChannel : public ShaderPairPass
{
public:
    SelectFirstChannel();
};
