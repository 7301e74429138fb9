#pragma once

#include <exiv2/exif.hpp>

namespace Imagecore {
namespace detail {

// What a saved format requires of the EXIF it carries, given where the
// photo's EXIF lacks it (an EXIF made from a PNG's texts, a TIFF's, or none),
// what the format does not allow taken out. Tags the photo has are kept.
class RequiredExif
{
public:
    // The versions an EXIF given here claims.
    static const char* const kExifVersion;     // 2.32
    static const char* const kFlashpixVersion; // 1.0

    // The resolution's three tags where one or more are missing: the unit
    // inches, a missing X or Y resolution the other one, both 72.
    static void fillResolution(Exiv2::ExifData& exif);
    // An EXIF of any format: its version and the Flashpix version; the GPS
    // version (2.3) beside a position.
    static void addVersions(Exiv2::ExifData& exif);
    // A JPEG's: the versions, the resolution, YCbCr positioning (centred)
    // and the components' order (Y, Cb, Cr); nothing without EXIF.
    static void forJpeg(Exiv2::ExifData& exif);
    // The colour space (1 sRGB, 0xFFFF uncalibrated) where it is missing:
    // a TIFF's EXIF directory requires it.
    static void addColorSpace(Exiv2::ExifData& exif, uint16_t colorSpace);
    // A TIFF's, which always has an EXIF directory: the versions, the
    // position's method (GPS) beside a position; no components' order,
    // compressed bits per pixel, pixel dimensions nor interoperability index.
    static void forTiff(Exiv2::ExifData& exif);
};

} // namespace detail
} // namespace Imagecore
