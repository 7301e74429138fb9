#pragma once

#include <exiv2/exif.hpp>
#include <exiv2/iptc.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <string>
#include <vector>

namespace Zanther {

// The metadata a photo file carries, as Exiv2 reads it whatever the format:
// EXIF (GPS included), IPTC, XMP (an extended packet joined in) and the
// comments (every JPEG comment segment, a PNG's "Comment" text), none cut.
struct PhotoMetadata
{
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
    Exiv2::XmpData xmp;
    std::vector<std::string> comments;
};

} // namespace Zanther
