#pragma once

#include <QByteArray>
#include <string>

namespace Imagecore {
namespace detail {

// Whether the colour profiles a JPEG, PNG or TIFF file embeds can be read
// within their bounds. OpenImageIO 2.4 decodes a profile's text tags
// (description, copyright ...) trusting the lengths the profile gives, so a
// damaged profile makes it read past its buffer: such a file is not handed
// to it.
class EmbeddedProfileCheck
{
public:
    // False when the file embeds a profile that is not sound; true for
    // files without one and files that are no JPEG, PNG or TIFF.
    static bool fileIsSound(const std::string& path);

    // Whether the profile's tag table and the texts of its text tags lie
    // within the profile.
    static bool isSound(const QByteArray& icc);
};

} // namespace detail
} // namespace Imagecore
