#pragma once

#include <OpenImageIO/imageio.h>
#include <exiv2/exif.hpp>

namespace Imagecore {
namespace detail {

// The resolution a saved file states in its own header (a JPEG's JFIF
// density, a PNG's pHYs, a TIFF's tags), the same as its EXIF: the carried
// EXIF's, filled where it lacks a part as RequiredExif fills it, 72 dpi
// without one.
class FileResolution
{
public:
    static OIIO::ImageSpec applied(const OIIO::ImageSpec& spec, const Exiv2::ExifData& carried);
};

} // namespace detail
} // namespace Imagecore
