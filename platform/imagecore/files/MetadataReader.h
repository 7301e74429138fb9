#pragma once

#include "PatchedFileView.h"
#include "PhotoMetadata.h"

#include <string>

namespace Imagecore {
namespace detail {

// The metadata of an image file, whatever its format: EXIF (GPS included),
// IPTC and XMP as Exiv2 decodes them from a JPEG or TIFF; a PNG's chunks are
// read here (its eXIf, else an EXIF profile text, its XMP text, else an XMP
// profile text, its IPTC profile text). What Exiv2 leaves aside is read here too: the Extended XMP
// packet the main packet names, joined into it, every JPEG comment segment
// (an empty one too), a PNG's "Comment" text, and the PNG texts that name an
// EXIF tag ("Author", "Make", "Exif:DateTimeOriginal", ImageMagick's
// "exif:PhotographicSensitivity" ...) where the EXIF lacks it, compressed or
// not, their values as ExifTextValue reads them.
// Nothing is cut; what cannot be decoded, a joined packet beyond 16 MB and
// the compressed texts that would inflate the PNG's texts beyond 16 MB in
// all, is left out and logged, and the rest kept. Before any XML parser
// sees an XMP packet (Exiv2 is shown a JPEG or TIFF without it), XmpBounds
// bounds its nesting and size; the JPEG comments beyond the first 1024 are left
// out. Reading costs memory bounded by a small multiple of the file and time
// linear in it.
class MetadataReader
{
public:
    static Zanther::PhotoMetadata read(const std::string& path);
    // The metadata of the file `file` holds, read once by the caller.
    static Zanther::PhotoMetadata read(const FileBytes& file);
};

} // namespace detail
} // namespace Imagecore
