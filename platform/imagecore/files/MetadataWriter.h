#pragma once

#include "PhotoMetadata.h"

#include <QString>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// The metadata a save carries (SavedMetadata::carried) written into a file
// the codec encoded with pixels and profile only, with the EXIF tags each
// format requires (RequiredExif). JPEG: EXIF and XMP segments, IPTC in as
// many segments as it needs and a segment per comment, fitted to 64 KB per
// segment (an XMP beyond it as Extended XMP), put after the JFIF header in
// place of the codec's own EXIF;
// PNG: EXIF in an eXIf chunk, XMP and IPTC as Exiv2 writes them, the
// comments in one UTF-8 "Comment" text; TIFF: EXIF, GPS, IPTC and XMP by
// Exiv2 into the encoded bytes, the comments as the EXIF user comment when
// the photo's has no text. No text is cut: what does not fit is left out
// whole and logged. An XMP property Exiv2 cannot encode is left out
// (logged); other metadata it cannot encode leaves a JPEG or PNG as the
// codec wrote it (logged), and a TIFF's save fails with Exiv2's words.
class MetadataWriter
{
public:
    // Empty when the bytes are not a JPEG (or PNG) header.
    static std::vector<unsigned char> intoJpeg(const std::vector<unsigned char>& jpeg,
                                               Zanther::PhotoMetadata metadata);
    static std::vector<unsigned char> intoPng(const std::vector<unsigned char>& png,
                                              const Zanther::PhotoMetadata& metadata);
    // The TIFF's bytes rewritten in memory; false with Exiv2's words in
    // `detail` when they cannot be.
    static bool intoTiff(std::vector<unsigned char>& tiff, const Zanther::PhotoMetadata& metadata, QString& detail);
};

} // namespace detail
} // namespace Imagecore
