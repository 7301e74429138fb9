/*
 * Filters the EXIF, IPTC, XMP and comments of an opened photo into a new set for a saved one, and
 * turns that set into the blocks a file holds. carried() copies the entries that pass the filters
 * and then writes the values that depend on the new pixels. fitJpegSegments() trims such a set in
 * place, measuring with exifBlock(), xmpPacket() and iptcBlock() so that the limit applies to
 * encoded bytes, not to the sum of the values.
 */
#include "SavedMetadata.h"

#include "Exiv2Library.h"

#include <QDebug>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <set>

namespace Imagecore {
namespace detail {

namespace {

// Bytes a JPEG segment holds after its marker and length.
const size_t kSegmentBytes = 65533;
// What precedes each block inside its segment.
const size_t kExifHeader = 6;  // "Exif\0\0"
const size_t kXmpHeader = 29;  // the XMP namespace and its NUL
const size_t kIptcHeader = 14; // "Photoshop 3.0\0"

// Main-directory tags that describe how the old file stored its pixels, or
// that point at what is carried elsewhere (XMP, IPTC, the profile).
bool isStructureTag(uint16_t tag)
{
    static const std::set<uint16_t> tags = {
        0x00fe, 0x00ff, 0x0100, 0x0101, 0x0102, 0x0103, 0x0106, 0x0107, 0x0108, 0x0109, 0x010a, 0x0111, 0x0115,
        0x0116, 0x0117, 0x0118, 0x0119, 0x011c, 0x0122, 0x0123, 0x0124, 0x0125, 0x012d, 0x013d, 0x0140, 0x0141,
        0x0142, 0x0143, 0x0144, 0x0145, 0x014a, 0x014c, 0x014d, 0x014e, 0x0150, 0x0151, 0x0152, 0x0153, 0x0154,
        0x0155, 0x0156, 0x0157, 0x0158, 0x0159, 0x015a, 0x015b, 0x0200, 0x0201, 0x0202, 0x0203, 0x0205, 0x0206,
        0x0207, 0x0208, 0x0209, 0x0211, 0x0212, 0x0213, 0x0214, 0x02bc, 0x83bb, 0x8649, 0x8769, 0x8825, 0x8773,
        0xa005};
    return tags.count(tag) != 0;
}

// Decides by group first: entries outside the four groups named here, such as those of the
// thumbnail directory or a maker note, reach the last line and are dropped.
bool isCarriedExif(const Exiv2::Exifdatum& datum)
{
    const std::string group = datum.groupName();
    if (group == "Image")
        return !isStructureTag(datum.tag()) && datum.tag() != 0x0112; // orientation: set anew
    if (group == "Photo")
        return datum.tag() != 0xa001 && datum.tag() != 0xa002 && datum.tag() != 0xa003 && datum.tag() != 0x927c
            && datum.tag() != 0xa005; // colour space, dimensions, maker note, interoperability pointer
    return group == "GPSInfo" || group == "Iop";
}

bool isCarriedXmp(const Exiv2::Xmpdatum& datum)
{
    static const std::set<std::string> dropped = {
        "Xmp.tiff.ImageWidth", "Xmp.tiff.ImageLength", "Xmp.tiff.BitsPerSample", "Xmp.tiff.Compression",
        "Xmp.tiff.PhotometricInterpretation", "Xmp.tiff.SamplesPerPixel", "Xmp.tiff.PlanarConfiguration",
        "Xmp.tiff.YCbCrSubSampling", "Xmp.tiff.YCbCrPositioning", "Xmp.tiff.TransferFunction",
        "Xmp.exif.ColorSpace", "Xmp.exif.PixelXDimension", "Xmp.exif.PixelYDimension", "Xmp.xmp.Thumbnails",
        "Xmp.photoshop.ICCProfile", "Xmp.xmpNote.HasExtendedXMP"};
    const std::string key = datum.key();
    // Thumbnails form an array whose entries have longer keys, such as Xmp.xmp.Thumbnails[1],
    // which the exact lookup misses; the rfind from position 0 matches them by prefix.
    return dropped.count(key) == 0 && key.rfind("Xmp.xmp.Thumbnails", 0) != 0;
}

bool hasXmp(const Exiv2::XmpData& xmp, const char* key)
{
    return xmp.findKey(Exiv2::XmpKey(key)) != xmp.end();
}

// What a JPEG keeps whatever else it leaves out, as long as it can.
bool isKeptFirst(const std::string& key)
{
    // These are EXIF keys, so in XMP and IPTC containers the order of removal is by size alone.
    return key == "Exif.Image.Make" || key == "Exif.Image.Model" || key == "Exif.Photo.DateTimeOriginal"
        || key == "Exif.Image.Orientation";
}

// The largest entry of a container, those kept first only when nothing else
// is left; end() when it is empty.
template <typename Container>
typename Container::iterator largestEntry(Container& entries)
{
    auto largest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (largest == entries.end())
            largest = it;
        const bool keptFirst = isKeptFirst(it->key()), largestKept = isKeptFirst(largest->key());
        // A kept-first entry loses its place to any other one, whatever the sizes: with Make at 20
        // bytes and Artist at 8, Artist is chosen. Within the same class the strict comparison
        // lets the earlier of two equal entries stand.
        if ((largestKept && !keptFirst) || (keptFirst == largestKept && it->size() > largest->size()))
            largest = it;
    }
    return largest;
}

// Drops the largest entries of `entries` until `bytes(entries)` fits.
template <typename Container, typename Bytes>
void fitSegment(Container& entries, const Bytes& bytes, std::vector<std::string>& leftOut)
{
    // The encoded size is measured again after each removal, and the loop ends at the latest when
    // the container is empty. For EXIF, 6 header bytes count too, so a block of 65527 bytes fits
    // and one of 65528 costs an entry.
    while (!entries.empty() && bytes(entries) > kSegmentBytes) {
        const auto largest = largestEntry(entries);
        leftOut.push_back(largest->key());
        entries.erase(largest);
    }
}

} // namespace

Zanther::PhotoMetadata SavedMetadata::carried(const Zanther::PhotoMetadata& opened, int width, int height, bool srgb)
{
    Zanther::PhotoMetadata saved;
    for (const Exiv2::Exifdatum& datum : opened.exif)
        if (isCarriedExif(datum))
            saved.exif.add(datum);
    // A photo that came without EXIF does not gain any here.
    if (!opened.exif.empty()) {
        saved.exif["Exif.Photo.PixelXDimension"] = uint32_t(width);
        saved.exif["Exif.Photo.PixelYDimension"] = uint32_t(height);
        saved.exif["Exif.Photo.ColorSpace"] = uint16_t(srgb ? 1 : 0xFFFF); // else uncalibrated
        saved.exif["Exif.Image.Orientation"] = uint16_t(1);
    }
    saved.iptc = opened.iptc;
    for (const Exiv2::Xmpdatum& datum : opened.xmp)
        if (isCarriedXmp(datum))
            saved.xmp.add(datum);
    // The filter let the old value through, so it is overwritten with 1, as EXIF gets above; a
    // missing one is not added.
    if (hasXmp(opened.xmp, "Xmp.tiff.Orientation"))
        saved.xmp["Xmp.tiff.Orientation"] = "1";
    if (hasXmp(opened.xmp, "Xmp.exif.PixelXDimension") || hasXmp(opened.xmp, "Xmp.exif.PixelYDimension")) {
        saved.xmp["Xmp.exif.PixelXDimension"] = std::to_string(width);
        saved.xmp["Xmp.exif.PixelYDimension"] = std::to_string(height);
    }
    saved.comments = opened.comments;
    return saved;
}

std::vector<std::string> SavedMetadata::fitJpegSegments(Zanther::PhotoMetadata& metadata)
{
    std::vector<std::string> leftOut;
    fitSegment(metadata.exif, [](const Exiv2::ExifData& e) { return kExifHeader + exifBlock(e).size(); }, leftOut);
    fitSegment(metadata.xmp, [](const Exiv2::XmpData& x) { return kXmpHeader + xmpPacket(x).size(); }, leftOut);
    fitSegment(metadata.iptc, [](const Exiv2::IptcData& i) { return kIptcHeader + iptcBlock(i).size(); }, leftOut);
    auto& comments = metadata.comments;
    const auto overflows = [](const std::string& c) { return c.size() > kSegmentBytes; };
    // Checked before the removal, since afterwards none of them is left to find; the name is
    // reported once however many comments go.
    if (std::any_of(comments.begin(), comments.end(), overflows))
        leftOut.push_back("Comment");
    comments.erase(std::remove_if(comments.begin(), comments.end(), overflows), comments.end());
    return leftOut;
}

std::vector<unsigned char> SavedMetadata::exifBlock(const Exiv2::ExifData& exif)
{
    if (exif.empty())
        return {};
    // The TIFF encoder: the JPEG one leaves out tags over 4 KB beyond 64 KB.
    Exiv2::MemIo io;
    // No earlier block is passed in, so the directories are written from scratch, and the empty
    // IPTC and XMP keep those kinds out of the EXIF block.
    Exiv2::TiffParser::encode(io, nullptr, 0, Exiv2::littleEndian, exif, Exiv2::IptcData(), Exiv2::XmpData());
    return Exiv2Library::bytes(io);
}

std::vector<unsigned char> SavedMetadata::iptcBlock(const Exiv2::IptcData& iptc)
{
    if (iptc.empty())
        return {};
    // With no existing resource data given, the result is a new Photoshop resource block holding
    // just the IPTC; it is copied because the buffer dies with this scope.
    const Exiv2::DataBuf irb = Exiv2::Photoshop::setIptcIrb(nullptr, 0, iptc);
    return std::vector<unsigned char>(irb.pData_, irb.pData_ + irb.size_);
}

std::string SavedMetadata::xmpPacket(const Exiv2::XmpData& xmp)
{
    Exiv2Library::ready();
    std::string packet;
    if (!xmp.empty() && Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::useCompactFormat) != 0)
        qWarning() << "ImageIOManager::saveFile() - the XMP cannot be encoded, left out";
    return packet;
}

} // namespace detail
} // namespace Imagecore
