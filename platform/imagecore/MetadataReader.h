#pragma once

#include "PhotoMetadata.h"

#include <string>

namespace Imagecore {
namespace detail {

// The metadata of an image file through Exiv2, whatever its format: EXIF
// (GPS included), IPTC and XMP as Exiv2 decodes them; what Exiv2 leaves
// aside is read here: the Extended XMP segments of a JPEG joined into its
// packet, every JPEG comment segment, a PNG's "Comment" text and eXIf chunk,
// and the PNG texts that name an EXIF tag ("Author", "Make",
// "Exif:DateTimeOriginal" ...) where the EXIF lacks it.
// Nothing is cut; what cannot be decoded is left out and logged.
class MetadataReader
{
public:
    static Zanther::PhotoMetadata read(const std::string& path);
};

} // namespace detail
} // namespace Imagecore
