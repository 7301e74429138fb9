/*
 * Fills in EXIF tags that are absent and, for a TIFF, removes some that do not belong. The given
 * data is changed in place. Each addition first tests for its key, so the photo's own values stay
 * and a second call changes nothing more. forJpeg and forTiff both start from addVersions and then
 * go their own ways.
 */
#include "RequiredExif.h"

#include <algorithm>
#include <exiv2/exiv2.hpp>

namespace Imagecore {
namespace detail {

const char* const RequiredExif::kExifVersion = "0232";
const char* const RequiredExif::kFlashpixVersion = "0100";

namespace {

bool has(const Exiv2::ExifData& exif, const char* key)
{
    return exif.findKey(Exiv2::ExifKey(key)) != exif.end();
}

// The text is parsed according to the type: "2 3 0 0" as unsignedByte becomes four bytes, not a
// string of seven characters.
void addAbsent(Exiv2::ExifData& exif, const char* key, Exiv2::TypeId type, const std::string& text)
{
    if (has(exif, key))
        return;
    const Exiv2::Value::AutoPtr value = Exiv2::Value::create(type);
    value->read(text);
    exif[key] = *value;
}

// A version's characters as the bytes of an undefined value ("48 50 51 50").
std::string versionBytes(const char* version)
{
    std::string bytes;
    for (const char* c = version; *c; ++c)
        bytes += (bytes.empty() ? "" : " ") + std::to_string(int(*c));
    return bytes;
}

// An absent key is passed over, since end() must not be erased.
void erase(Exiv2::ExifData& exif, const char* key)
{
    const auto datum = exif.findKey(Exiv2::ExifKey(key));
    if (datum != exif.end())
        exif.erase(datum);
}

// A tag of the GPS group is enough, even without coordinates: a lone GPS time counts as a
// position.
bool hasPosition(const Exiv2::ExifData& exif)
{
    return std::any_of(exif.begin(), exif.end(), [](const Exiv2::Exifdatum& d) { return d.groupName() == "GPSInfo"; });
}

} // namespace

void RequiredExif::fillResolution(Exiv2::ExifData& exif)
{
    const char* const x = "Exif.Image.XResolution";
    const char* const y = "Exif.Image.YResolution";
    // The default of 72 serves only when both are missing. With Y alone at 300, X becomes 300 too,
    // which keeps the pixels square.
    if (!has(exif, x) && !has(exif, y)) {
        exif[x] = Exiv2::URational(72, 1);
        exif[y] = Exiv2::URational(72, 1);
    } else if (!has(exif, x)) {
        exif[x] = exif[y].value();
    } else if (!has(exif, y)) {
        exif[y] = exif[x].value();
    }
    if (!has(exif, "Exif.Image.ResolutionUnit"))
        exif["Exif.Image.ResolutionUnit"] = uint16_t(2); // inches
}

void RequiredExif::addVersions(Exiv2::ExifData& exif)
{
    addAbsent(exif, "Exif.Photo.ExifVersion", Exiv2::undefined, versionBytes(kExifVersion));
    addAbsent(exif, "Exif.Photo.FlashpixVersion", Exiv2::undefined, versionBytes(kFlashpixVersion));
    if (hasPosition(exif))
        addAbsent(exif, "Exif.GPSInfo.GPSVersionID", Exiv2::unsignedByte, "2 3 0 0");
}

void RequiredExif::forJpeg(Exiv2::ExifData& exif)
{
    // This test has to come first: addVersions puts tags in, after which a photo without EXIF
    // could no longer be told apart.
    if (exif.empty())
        return;
    addVersions(exif);
    fillResolution(exif);
    if (!has(exif, "Exif.Image.YCbCrPositioning"))
        exif["Exif.Image.YCbCrPositioning"] = uint16_t(1); // centred
    // The value has four places, and the last is 0 because there is no fourth component.
    addAbsent(exif, "Exif.Photo.ComponentsConfiguration", Exiv2::undefined, "1 2 3 0");
}

void RequiredExif::addColorSpace(Exiv2::ExifData& exif, uint16_t colorSpace)
{
    if (!has(exif, "Exif.Photo.ColorSpace"))
        exif["Exif.Photo.ColorSpace"] = colorSpace;
}

void RequiredExif::forTiff(Exiv2::ExifData& exif)
{
    // There is no test for an empty EXIF as in forJpeg: the versions are added even then, so the
    // result is not empty.
    addVersions(exif);
    // The charset prefix tells Exiv2 how to encode the comment; the text stored is "GPS".
    if (hasPosition(exif) && !has(exif, "Exif.GPSInfo.GPSProcessingMethod"))
        exif["Exif.GPSInfo.GPSProcessingMethod"] = "charset=Ascii GPS";
    for (const char* key : {"Exif.Photo.ComponentsConfiguration", "Exif.Photo.CompressedBitsPerPixel",
                            "Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension",
                            "Exif.Iop.InteroperabilityIndex"})
        erase(exif, key);
}

} // namespace detail
} // namespace Imagecore
