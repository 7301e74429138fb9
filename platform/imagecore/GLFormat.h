#pragma once

// Facts about the OpenGL internal formats the core uses.

#include <qopengl.h>

namespace Imagecore {
namespace detail {

// Colour channels of an internal format (4 for formats not listed).
int formatChannels(GLenum internalFormat);
// Bytes per pixel on the GPU (an estimate for formats not listed).
int formatBytesPerPixel(GLenum internalFormat);
// Whether each channel is stored as 8 unsigned normalized bits (GL_R8 to GL_RGBA8).
bool isEightBitNormalized(GLenum internalFormat);
// The pixel format for 1..4 channels, in RGB(A) or BGR(A) order.
GLenum pixelFormat(int channels, bool rgbOrder);

} // namespace detail
} // namespace Imagecore
