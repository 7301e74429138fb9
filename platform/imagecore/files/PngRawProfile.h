#pragma once

#include <QByteArray>

namespace Imagecore {
namespace detail {

// The bytes of a PNG text that holds a profile as hexadecimal digits
// ("Raw profile type iptc", "Raw profile type exif", "Raw profile type
// xmp"): a line break, the profile's name, its length in bytes on a line of
// its own, then the digits in lines.
class PngRawProfile
{
public:
    // The profile's bytes; empty when the text is not such a profile or holds
    // fewer digits than its length says.
    static QByteArray decode(const QByteArray& text);
};

} // namespace detail
} // namespace Imagecore
