#pragma once

#include <exiv2/exif.hpp>
#include <string>

namespace Imagecore {
namespace detail {

// A value as people write it in a text, given to the EXIF tag it names in
// the tag's own type. Rationals from decimals ("2.8", "-0.7"), fractions
// ("1/250") or, for a position or time of three rationals, one decimal
// ("52.3702", "-4.8952") or three parts ("52 deg 22' 12.7\" N", "10:11:12");
// a position's or altitude's sign or hemisphere letter sets its reference
// tag. A value of several parts also as ImageMagick writes it, a list
// separated by commas ("35/1, 35/1, 2/1, 2/1", "48, 50, 51, 50"), a
// comment's bytes, its charset code first, by their numbers. Other types as
// Exiv2 reads them. A text no value is read from leaves the EXIF as it was.
class ExifTextValue
{
public:
    static void set(Exiv2::ExifData& exif, const Exiv2::ExifKey& key, const std::string& text);
    // A position or altitude set without its reference tag, from a plain
    // number, given the reference a plain number reads as: north, east,
    // above sea level.
    static void fillReferences(Exiv2::ExifData& exif);
};

} // namespace detail
} // namespace Imagecore
