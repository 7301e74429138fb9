#pragma once

#include <opencv2/core.hpp>

class QUrl;
class TSFbo;

// The picture the mask and image layers draw with: the local file of a URL,
// shrunk to about maxPixels (4,000,000 unless given) when larger (the same
// factor on both axes), 8 bits, three channels, uploaded as GL_R11F_G11F_B10F.
namespace LFUserImage {

constexpr double kDefaultMaxPixels = 4000000.0;

// Paths come from presets, possibly other users': only a local file URL
// naming a regular .png, .jpg or .jpeg file (any case) is read.
bool isReadablePath(const QUrl& url);
// Replaces kept with the file's picture. A file that cannot be read, or that
// the reader delivers with fewer than three channels or another depth than
// 16 bits, is logged as a warning and leaves kept as it was; false then.
bool load(const QUrl& url, TSFbo& kept, double maxPixels = kDefaultMaxPixels);
// The same for a picture as the reader delivers it.
bool toTexture(const cv::Mat& read, TSFbo& kept, double maxPixels = kDefaultMaxPixels);

} // namespace LFUserImage
