#pragma once

#include <OpenImageIO/imageio.h>
#include <exiv2/exif.hpp>

namespace Imagecore {
namespace detail {

// The resolution a saved file states, in its EXIF and its own header (a
// JPEG's JFIF density, a PNG's pHYs, a TIFF's tags) alike: the carried
// EXIF's, filled where it lacks a part as RequiredExif fills it; where the
// EXIF has no X nor Y resolution, the one the opened file's header states
// (a JPEG's JFIF density, a PNG's pHYs, as OpenImageIO reads them); 72 dpi
// without either.
class FileResolution
{
public:
    // `opened`: the spec OpenImageIO read of the opened file, which holds its
    // header's resolution (the reader process's: checked here).
    FileResolution(const Exiv2::ExifData& carried, const OIIO::ImageSpec& opened);

    // The three EXIF tags set to the resolution, in an EXIF that has any tag:
    // a photo without EXIF gets none.
    void fill(Exiv2::ExifData& exif) const;
    // The spec with the resolution for the codec's header.
    OIIO::ImageSpec applied(const OIIO::ImageSpec& spec) const;

private:
    Exiv2::ExifData m_tags; // the three resolution tags
};

} // namespace detail
} // namespace Imagecore
