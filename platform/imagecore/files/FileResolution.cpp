#include "FileResolution.h"

#include "RequiredExif.h"

#include <exiv2/exiv2.hpp>

namespace Imagecore {
namespace detail {

OIIO::ImageSpec FileResolution::applied(const OIIO::ImageSpec& spec, const Exiv2::ExifData& carried)
{
    Exiv2::ExifData exif;
    for (const char* key : {"Exif.Image.XResolution", "Exif.Image.YResolution", "Exif.Image.ResolutionUnit"}) {
        const auto datum = carried.findKey(Exiv2::ExifKey(key));
        if (datum != carried.end() && datum->count() > 0)
            exif.add(*datum);
    }
    RequiredExif::fillResolution(exif);
    OIIO::ImageSpec out = spec;
    out.attribute("XResolution", exif["Exif.Image.XResolution"].toFloat());
    out.attribute("YResolution", exif["Exif.Image.YResolution"].toFloat());
    const long unit = exif["Exif.Image.ResolutionUnit"].toLong();
    out.attribute("ResolutionUnit", unit == 3 ? "cm" : unit == 1 ? "none" : "in");
    return out;
}

} // namespace detail
} // namespace Imagecore
