#pragma once

#include <OpenImageIO/imageio.h>
#include <string>
#include <vector>

namespace Zanther {

// What the core knows of the image file read last: its OpenImageIO ImageSpec (stored
// width and height, before the orientation is applied; metadata such as
// "Orientation", an int), path (UTF-8), OpenImageIO format name ("jpeg", "png",
// "tiff" ...) and embedded ICC profile (empty when none). iccLeftOut: the file
// embeds a damaged profile, which was left out (icc is empty, the pixels were
// taken as sRGB).
struct FileInfo
{
    OIIO::ImageSpec spec;
    std::string path;
    std::string format;
    std::vector<unsigned char> icc;
    bool iccLeftOut = false;
};

} // namespace Zanther
