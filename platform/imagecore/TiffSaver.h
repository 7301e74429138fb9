#pragma once

#include <OpenImageIO/imageio.h>
#include <QString>
#include <opencv2/core.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// A TIFF written once, by OpenImageIO, straight into the new content of a
// FileReplacement, then given the GPS directory that OpenImageIO does not
// write (libtiff, the tags' types from Exiv2): an old file is replaced only
// by a whole one, and nothing is held in memory or in another folder
// meanwhile.
class TiffSaver
{
public:
    // `failure` gets why a failed save failed, one sentence for the person.
    static bool save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     std::string& failure);
};

} // namespace detail
} // namespace Imagecore
