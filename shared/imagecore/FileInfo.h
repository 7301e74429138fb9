#pragma once

#include <OpenImageIO/imageio.h>
#include <string>
#include <vector>

namespace Zanther {

// What the core knows of the image file read last: its OpenImageIO ImageSpec (stored
// width and height, metadata such as "Orientation"), path, format name and
// embedded ICC profile (empty when none).
struct FileInfo
{
    OIIO::ImageSpec spec;
    std::string path;
    std::string format;
    std::vector<unsigned char> icc;
};

} // namespace Zanther
