#pragma once

#include "PhotoMetadata.h"

#include <OpenImageIO/imageio.h>
#include <QString>
#include <opencv2/core.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// A TIFF encoded by OpenImageIO (pixels, profile and resolution as the spec
// gives them) into the new content of a FileReplacement. With metadata it is
// encoded in memory and given its metadata there (MetadataWriter), then
// written whole; without, it is streamed into the file, and libtiff appends
// the EXIF directory a TIFF requires, the pixels left where they are. Every
// write is checked: an old file is replaced only by a whole one, and nothing
// is held in another folder meanwhile.
class TiffSaver
{
public:
    // `failure` gets why a failed save failed, one sentence for the person.
    static bool save(const QString& destination, const cv::Mat& pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& failure);
};

} // namespace detail
} // namespace Imagecore
