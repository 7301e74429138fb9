#pragma once

#include <qopengl.h>

namespace Imagecore {

// A GPU image format that holds an 8- or 16-bit photo exactly, for the
// workers that hand their input on unchanged.
constexpr GLenum losslessInputFormat = GL_RGBA16;

} // namespace Imagecore
