#pragma once

#include <cstdint>
#include <opencv2/core/mat.hpp>
#include <qopengl.h>

class QOpenGLFunctions_3_3_Core;

// Transfers between RGB(A) client images and GL_R11F_G11F_B10F textures in
// the texture's own packed layout, which the driver copies as it is. Uploads
// are packed here, each value rounded to the nearest one the format holds
// (drivers may round toward zero, which darkens every pixel). Read-backs into
// 16-bit RGB look the per-channel conversions up in a table the driver itself
// filled (one conversion of every packed code, made once with the first
// context), so they are exactly those of a converting read-back, without its
// float copy of the whole image. The work is spread across the cores.
namespace PackedFloatPixels {

// Mantissa bits of the red and green channels, and of the blue one.
constexpr int kRedGreenMantissa = 6;
constexpr int kBlueMantissa = 5;

// The code (5-bit exponent, then the mantissa) of the value nearest v, ties
// to even: negatives and NaN give 0, values beyond the largest finite one
// give that one, infinity stays infinity.
uint32_t nearestCode(double v, int mantissaBits);

// Whether the packed path serves an upload of image into internalFormat
// (8-bit, 16-bit or float, three or four channels; a fourth is dropped).
bool uploads(const cv::Mat& image, GLenum internalFormat);
// The image as packed texels (one uint32 per pixel, rows tight).
cv::Mat packed(const cv::Mat& image);

// Whether the packed path serves a read-back of internalFormat into cvType.
bool reads(GLenum internalFormat, int cvType);
// Converts packed texels (CV_32SC1) into out (CV_16UC3, same size).
void unpack(QOpenGLFunctions_3_3_Core* f, const cv::Mat& texels, cv::Mat& out);

} // namespace PackedFloatPixels
