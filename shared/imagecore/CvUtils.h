#pragma once

#include "ImagecoreExport.h"

#include <QString>
#include <opencv2/core.hpp>

// Small image and identifier helpers.
class IMAGECORE_EXPORT CvUtils
{
public:
    // The same image with three channels: a fourth channel is dropped, a grey
    // image replicated; a three-channel image is returned as it is. Any other
    // channel count gives an empty image.
    static cv::Mat convertC4ToC3(const cv::Mat& image);
    // The same image with an opaque fourth channel (65535, 255 or 1.0 by depth);
    // a grey image is replicated first, a four-channel image returned as it is.
    // Any other channel count gives an empty image.
    static cv::Mat convertC3ToC4(const cv::Mat& image);
    // The three colour channels of `colour` with the alpha of `source` (its
    // fourth channel, scaled to the colour's depth and resized to its size):
    // an image that keeps a cut-out's transparency through a filter. Without
    // alpha in `source`, `colour` is returned as it is.
    static cv::Mat withAlphaOf(const cv::Mat& colour, const cv::Mat& source);
    // Whether the image has a fourth channel that is not opaque everywhere.
    static bool hasTransparency(const cv::Mat& image);

    // A new identifier on every call: 36 characters, lowercase hexadecimal in
    // groups of 8-4-4-4-12 joined by hyphens, no braces.
    static QString jsonGuid();
};
