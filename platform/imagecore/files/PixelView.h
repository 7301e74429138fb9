#pragma once

#include "PatchedFileView.h"

namespace Imagecore {
namespace detail {

// What a pixel decoder is shown of a JPEG, PNG or TIFF: what it needs to
// decode the pixels (the image's structure, tables and data, the colour
// profile the check passed, a PNG's gamma and transparency), the resolution
// a JPEG's JFIF or a PNG's pHYs states, and no metadata segment, chunk or
// tag, which only MetadataReader reads. A decoder so never
// parses a file's XMP, IPTC, EXIF or comments however they are made, nor
// keeps a list of them. The orientation comes from the EXIF MetadataReader
// reads. Other files are shown as they are.
class PixelView
{
public:
    static FileBytes of(const FileBytes& file);
};

} // namespace detail
} // namespace Imagecore
