#include "FileResolution.h"

#include "RequiredExif.h"

#include <cmath>
#include <exiv2/exiv2.hpp>

namespace Imagecore {
namespace detail {

namespace {

const char* const kX = "Exif.Image.XResolution";
const char* const kY = "Exif.Image.YResolution";
const char* const kUnit = "Exif.Image.ResolutionUnit";
// A pHYs chunk counts pixels per metre: one of them is this many per inch.
const double kInchPerMetre = 0.0254;
// Beyond it a header's resolution is no resolution (a pHYs holds up to 2^32
// per metre, about 10^8 per inch).
const double kMostPerUnit = 1e6;
// The fraction of a resolution that is no whole number, in thousandths.
const double kThousandths = 1000;

bool has(const Exiv2::ExifData& exif, const char* key)
{
    const auto datum = exif.findKey(Exiv2::ExifKey(key));
    return datum != exif.end() && datum->count() > 0;
}

// A resolution as a rational: a whole number where it is within one pixel
// per metre of one (a pHYs's count is per metre, rounded or cut), else in
// thousandths.
Exiv2::URational rational(double perUnit)
{
    const double whole = std::round(perUnit);
    if (std::fabs(perUnit - whole) <= kInchPerMetre)
        return {uint32_t(whole), 1};
    return {uint32_t(std::round(perUnit * kThousandths)), uint32_t(kThousandths)};
}

bool isResolution(float perUnit)
{
    return std::isfinite(perUnit) && perUnit > 0 && perUnit <= kMostPerUnit;
}

// The resolution the opened file's header states, as EXIF tags: none where
// it states none or an aspect ratio only.
void addHeaderResolution(const OIIO::ImageSpec& opened, Exiv2::ExifData& tags)
{
    const std::string unit = opened.get_string_attribute("ResolutionUnit");
    const float x = opened.get_float_attribute("XResolution", 0), y = opened.get_float_attribute("YResolution", 0);
    const bool inches = unit == "in" || unit == "inch", centimetres = unit == "cm";
    if ((!inches && !centimetres) || !isResolution(x) || !isResolution(y))
        return;
    tags[kX] = rational(x);
    tags[kY] = rational(y);
    tags[kUnit] = uint16_t(inches ? 2 : 3);
}

} // namespace

FileResolution::FileResolution(const Exiv2::ExifData& carried, const OIIO::ImageSpec& opened)
{
    if (has(carried, kX) || has(carried, kY)) {
        for (const char* key : {kX, kY, kUnit})
            if (has(carried, key))
                m_tags.add(*carried.findKey(Exiv2::ExifKey(key)));
    } else {
        addHeaderResolution(opened, m_tags);
    }
    RequiredExif::fillResolution(m_tags);
}

void FileResolution::fill(Exiv2::ExifData& exif) const
{
    if (exif.empty())
        return;
    for (const Exiv2::Exifdatum& tag : m_tags)
        exif[tag.key()] = tag.value();
}

OIIO::ImageSpec FileResolution::applied(const OIIO::ImageSpec& spec) const
{
    OIIO::ImageSpec out = spec;
    out.attribute("XResolution", m_tags.findKey(Exiv2::ExifKey(kX))->toFloat());
    out.attribute("YResolution", m_tags.findKey(Exiv2::ExifKey(kY))->toFloat());
    const long unit = m_tags.findKey(Exiv2::ExifKey(kUnit))->toLong();
    out.attribute("ResolutionUnit", unit == 3 ? "cm" : unit == 1 ? "none" : "in");
    return out;
}

} // namespace detail
} // namespace Imagecore
