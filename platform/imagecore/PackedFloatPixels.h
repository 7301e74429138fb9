#pragma once

#include <opencv2/core/mat.hpp>
#include <qopengl.h>

class QOpenGLFunctions_3_3_Core;

// Transfers between 8-bit RGB client images, 16-bit RGB client images and
// GL_R11F_G11F_B10F textures in the texture's own packed layout, which the
// driver copies as it is: the per-channel conversions are looked up in tables
// the driver itself filled (one conversion of every 8-bit value and every
// packed code, made once with the first context), so the pixels are exactly
// those of a converting upload or read-back, without its float copy of the
// whole image. The tables are converted across the cores.
namespace PackedFloatPixels {

// Whether the packed path serves an upload of image into internalFormat.
bool uploads(const cv::Mat& image, GLenum internalFormat);
// The image as packed texels (one uint32 per pixel, rows tight).
cv::Mat packed(QOpenGLFunctions_3_3_Core* f, const cv::Mat& image);

// Whether the packed path serves a read-back of internalFormat into cvType.
bool reads(GLenum internalFormat, int cvType);
// Converts packed texels (CV_32SC1) into out (CV_16UC3, same size).
void unpack(QOpenGLFunctions_3_3_Core* f, const cv::Mat& texels, cv::Mat& out);

} // namespace PackedFloatPixels
