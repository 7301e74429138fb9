#pragma once

#include "GpuPassExport.h"
#include "ESTexture.h"

#include <QOpenGLTexture>
#include <opencv2/core.hpp>

namespace mygl {
namespace mat {

// Makes no texture: always an empty one.
GPUPASS_EXPORT ESTexture load(const cv::Mat& image, QOpenGLTexture::WrapMode wrap);

// Reads level 0 of a 2D texture into a CV_32FC4 matrix, channels blue, green,
// red, alpha (read back as GL_BGRA floats, whatever the internal format).
// Leaves GL_TEXTURE_2D unbound on the active unit.
GPUPASS_EXPORT cv::Mat dump(unsigned int textureId);

} // namespace mat
} // namespace mygl
