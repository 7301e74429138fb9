#pragma once

#include "PhotoMetadata.h"

#include <OpenImageIO/imageio.h>
#include <string>
#include <vector>

namespace Zanther {

// What the core knows of the image file read last: its OpenImageIO ImageSpec (stored
// width and height, before the orientation is applied; "Orientation", an int),
// path (UTF-8), OpenImageIO format name ("jpeg", "png", "tiff" ...), embedded
// ICC profile (empty when none) and the metadata a saved file carries on.
// iccLeftOut: the file embeds a damaged profile, which was left out (icc is
// empty, the pixels were taken as sRGB).
struct FileInfo
{
    OIIO::ImageSpec spec;
    std::string path;
    std::string format;
    std::vector<unsigned char> icc;
    bool iccLeftOut = false;
    PhotoMetadata metadata;
};

} // namespace Zanther
