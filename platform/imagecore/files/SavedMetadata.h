#pragma once

#include "PhotoMetadata.h"

#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The metadata of the opened file as a saved file carries it, and the blocks
// it is written in.
//
// Kept: EXIF (main, EXIF, GPS and interoperability directories), IPTC, XMP
// and the comments. Dropped or set anew: what describes the old pixels or
// file: the image-structure tags of a TIFF (size, samples, strips, tiles,
// compression, profile ...), thumbnails, maker notes, XMP tiff:/exif:
// structure properties. Where the photo had EXIF, its orientation becomes 1,
// the pixel dimensions those of the new pixels and the colour space sRGB or
// uncalibrated, as the saved profile; an XMP orientation becomes 1 too.
class SavedMetadata
{
public:
    static Zanther::PhotoMetadata carried(const Zanther::PhotoMetadata& opened, int width, int height, bool srgb);

    // Leaves out of `metadata` what would overflow the JPEG segment holding
    // it (EXIF and the main XMP packet one segment each of at most 64 KB,
    // each comment one; IPTC goes on over as many segments as it needs):
    // the segment's largest entry first, the camera's make, model and date
    // taken last; XMP's top-level properties are moved, each whole, into
    // `extendedXmp` instead, leaving room for the property that names it.
    // Gives the keys left out. The blocks are encoded a few times, whatever
    // the number of entries.
    static std::vector<std::string> fitJpegSegments(Zanther::PhotoMetadata& metadata, Exiv2::XmpData& extendedXmp);

    // EXIF as a TIFF header and its directories (an APP1 segment's or an
    // eXIf chunk's content after its own header); empty without EXIF.
    static std::vector<unsigned char> exifBlock(const Exiv2::ExifData& exif);
    // IPTC as a Photoshop resource block (an APP13 segment's content after
    // "Photoshop 3.0"); empty without IPTC.
    static std::vector<unsigned char> iptcBlock(const Exiv2::IptcData& iptc);
    // The XMP packet, in its packet wrapper unless `wrapped` is false; a
    // top-level property the toolkit cannot encode is left out (logged), the
    // others kept. Empty without XMP.
    static std::string xmpPacket(const Exiv2::XmpData& xmp, bool wrapped = true);
};

} // namespace detail
} // namespace Imagecore
