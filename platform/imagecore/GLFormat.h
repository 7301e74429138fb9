#pragma once

// Facts about the OpenGL internal formats the core uses.

#include <qopengl.h>

namespace Imagecore {
namespace detail {

// Colour channels of an internal format (4 for formats not listed).
int formatChannels(GLenum internalFormat);
// Bytes per pixel on the GPU (an estimate for formats not listed).
int formatBytesPerPixel(GLenum internalFormat);
// The pixel format for 1..4 channels, in RGB(A) or BGR(A) order.
GLenum pixelFormat(int channels, bool rgbOrder);

} // namespace detail
} // namespace Imagecore
