#include "SavedMetadata.h"

#include <OpenImageIO/tiffutils.h>
#include <QDebug>
#include <QStringList>
#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

// Bytes a JPEG segment holds after its marker and length.
const size_t kSegmentBytes = 65533;
// Headers OpenImageIO puts before each block inside its segment, rounded up.
const size_t kExifHeader = 6;   // "Exif\0\0"
const size_t kXmpHeader = 29;   // the XMP namespace and its NUL
const size_t kIptcHeader = 64;  // "Photoshop 3.0", the resource block header and padding

// Metadata that belongs to the old pixels or the old file.
bool describesOldFile(const std::string& name)
{
    const QString key = QString::fromStdString(name).toLower();
    static const QStringList dropped = {"orientation", "iccprofile", "compression", "planarconfig",
                                        "exif:pixelxdimension", "exif:pixelydimension", "exif:colorspace"};
    if (dropped.contains(key) || key.startsWith("thumbnail_") || key.startsWith("iccprofile:"))
        return true;
    // Namespaced keys are format- or library-specific, except the metadata
    // standards every format carries.
    return key.contains(':') && !key.startsWith("exif:") && !key.startsWith("gps:") && !key.startsWith("iptc:");
}

// What a JPEG keeps whatever else it leaves out.
bool isKeptFirst(const std::string& name)
{
    static const QStringList kept = {"make", "model", "exif:datetimeoriginal", "orientation", "iccprofile"};
    return kept.contains(QString::fromStdString(name).toLower());
}

// Bytes of an attribute's value, strings by their text.
size_t valueBytes(const OIIO::ParamValue& attribute)
{
    if (attribute.type().basetype != OIIO::TypeDesc::STRING)
        return attribute.datasize();
    size_t bytes = 0;
    for (int i = 0; i < attribute.nvalues() * attribute.type().numelements(); ++i)
        bytes += attribute.get_ustring(i).size();
    return bytes;
}

// Whether each block OpenImageIO writes from `spec` fits its segment.
bool fitsJpegSegments(const OIIO::ImageSpec& spec)
{
    std::vector<char> exif;
    OIIO::encode_exif(spec, exif, OIIO::endian::little);
    std::vector<char> iptc;
    OIIO::encode_iptc_iim(spec, iptc);
    const std::string xmp = OIIO::encode_xmp(spec, true);
    const std::string comment = spec.get_string_attribute("ImageDescription");
    return exif.size() + kExifHeader <= kSegmentBytes && iptc.size() + kIptcHeader <= kSegmentBytes
        && xmp.size() + kXmpHeader <= kSegmentBytes && comment.size() + 1 <= kSegmentBytes;
}

} // namespace

OIIO::ParamValueList SavedMetadata::carried(const OIIO::ImageSpec& opened)
{
    OIIO::ParamValueList kept;
    for (const OIIO::ParamValue& attribute : opened.extra_attribs) {
        if (!describesOldFile(attribute.name().string()))
            kept.push_back(attribute);
    }
    return kept;
}

bool SavedMetadata::fitJpegSegments(OIIO::ImageSpec& spec, std::vector<std::string>& leftOut)
{
    while (!fitsJpegSegments(spec)) {
        auto& attributes = spec.extra_attribs;
        auto largest = attributes.end();
        for (auto it = attributes.begin(); it != attributes.end(); ++it) {
            const bool larger = largest == attributes.end() || valueBytes(*it) > valueBytes(*largest);
            if (larger && !isKeptFirst(it->name().string()))
                largest = it;
        }
        if (largest == attributes.end())
            return false;
        leftOut.push_back(largest->name().string());
        attributes.erase(largest);
    }
    return true;
}

std::vector<unsigned char> SavedMetadata::exifBlock(const OIIO::ImageSpec& spec)
{
    std::vector<char> block;
    OIIO::encode_exif(spec, block, OIIO::endian::little);
    return std::vector<unsigned char>(block.begin(), block.end());
}

} // namespace detail
} // namespace Imagecore
