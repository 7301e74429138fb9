#pragma once

#include "PhotoMetadata.h"

#include <OpenImageIO/imageio.h>
#include <QString>
#include <opencv2/core.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// A TIFF encoded by OpenImageIO (pixels, profile and resolution as the spec
// gives them) in memory, given there its metadata and the EXIF directory a
// TIFF requires (MetadataWriter), then written into the new content of a
// FileReplacement once, in order: a card whose driver refuses a write past
// the file's end or over bytes already written takes it whole. An old file is
// replaced only by a whole one, and nothing is held in another folder
// meanwhile. The pixels are let go of once encoded, so that a large photo is
// held at most twice at a time.
class TiffSaver
{
public:
    // `failure` gets why a failed save failed, one sentence for the person.
    static bool save(const QString& destination, cv::Mat pixels, const OIIO::ImageSpec& spec,
                     const Zanther::PhotoMetadata& metadata, std::string& failure);
};

} // namespace detail
} // namespace Imagecore
