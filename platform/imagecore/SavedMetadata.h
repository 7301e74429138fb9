#pragma once

#include <OpenImageIO/imageio.h>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The metadata of the opened file as a saved file carries it.
//
// Kept: EXIF (GPS included), IPTC and the other standard tags. Dropped: what
// describes the old pixels or file (orientation, profile, compression,
// format-specific and OpenImageIO keys, pixel dimensions, EXIF colour space,
// thumbnails). A JPEG holds each kind of metadata in one segment of at most
// 64 KB: what would overflow one is left out whole, largest first; the
// camera's make, model and date taken are never left out.
class SavedMetadata
{
public:
    // The opened file's attributes that a saved file carries.
    static OIIO::ParamValueList carried(const OIIO::ImageSpec& opened);

    // Removes from `spec` what would overflow the segments OpenImageIO writes
    // into a JPEG (EXIF, XMP, IPTC and the comment); returns the names left
    // out. False when even the kept tags do not fit.
    static bool fitJpegSegments(OIIO::ImageSpec& spec, std::vector<std::string>& leftOut);

    // The EXIF and GPS tags of `spec` as OpenImageIO encodes them into a
    // JPEG: a TIFF header and its directories, as an eXIf chunk holds them.
    static std::vector<unsigned char> exifBlock(const OIIO::ImageSpec& spec);
};

} // namespace detail
} // namespace Imagecore
