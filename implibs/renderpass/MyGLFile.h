#pragma once

#include "GpuPassExport.h"
#include "ESTexture.h"

#include <QImage>
#include <QOpenGLTexture>
#include <QString>

// Texture helpers. All of them run on the thread whose OpenGL context is
// current (the image server's), which also owns the textures they make.
namespace mygl {
namespace file {

// A new texture from the image file at path (mipmapped, linear, the given
// wrap). Decoded images are kept in a process-wide cache keyed by the path as
// given, so a file is decoded once per process; only the upload is repeated.
// A file that cannot be read writes "mygl::file::load failed <path>" and gives
// an empty texture; nothing is cached, so the next call tries again.
GPUPASS_EXPORT ESTexture load(const QString& path, QOpenGLTexture::WrapMode wrap);

// Makes no texture: always an empty one.
GPUPASS_EXPORT ESTexture load(const QImage& image, QOpenGLTexture::WrapMode wrap);

// A width x height single-channel float texture of smoothed random values
// (fixed seed, so every call gives the same field), linear, repeating.
// The texture is handed to the caller; a side below 2 gives an empty texture.
GPUPASS_EXPORT ESTexture loadNoise(int width, int height);

} // namespace file
} // namespace mygl
