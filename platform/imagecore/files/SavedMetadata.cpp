#include "SavedMetadata.h"

#include "Exiv2Library.h"

#include <QDebug>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <map>
#include <numeric>
#include <set>

namespace Imagecore {
namespace detail {

namespace {

// Bytes a JPEG segment holds after its marker and length.
const size_t kSegmentBytes = 65533;
// What precedes each block inside its segment.
const size_t kExifHeader = 6;  // "Exif\0\0"
const size_t kXmpHeader = 29;  // the XMP namespace and its NUL
// Room in the main XMP packet for the property naming the Extended XMP.
const size_t kExtendedXmpNote = 256;
// The XMP toolkit's time grows with the square of the properties it encodes
// at once: a larger XMP is encoded in parts of about this many properties,
// their descriptions then joined in one packet.
const size_t kXmpPartEntries = 500;
const uint16_t kUnwrapped = Exiv2::XmpParser::omitPacketWrapper;
const char* const kRdfEnd = "</rdf:RDF>";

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
    return dropped.count(key) == 0 && key.rfind("Xmp.xmp.Thumbnails", 0) != 0;
}

bool hasXmp(const Exiv2::XmpData& xmp, const char* key)
{
    return xmp.findKey(Exiv2::XmpKey(key)) != xmp.end();
}

// What a JPEG keeps whatever else it leaves out, as long as it can.
bool isKeptFirst(const std::string& key)
{
    return key == "Exif.Image.Make" || key == "Exif.Image.Model" || key == "Exif.Photo.DateTimeOriginal"
        || key == "Exif.Image.Orientation";
}

// The property a key belongs to at the top of its namespace: "Xmp.ns.name"
// of "Xmp.ns.name[1]/ns2:field".
std::string topProperty(const std::string& key)
{
    return key.substr(0, key.find_first_of("/[", 4));
}

// What an entry adds to its block, told without encoding it: a directory
// entry and its data beyond four bytes (EXIF), about a property's name,
// value and markup (XMP).
size_t entryBytes(const Exiv2::Exifdatum& datum)
{
    const size_t data = size_t(datum.size());
    return 12 + (data > 4 ? data + (data & 1) : 0);
}

size_t entryBytes(const Exiv2::Xmpdatum& datum)
{
    const Exiv2::TypeId type = datum.typeId();
    const bool array = type == Exiv2::xmpBag || type == Exiv2::xmpSeq || type == Exiv2::xmpAlt || type == Exiv2::langAlt;
    return 2 * datum.key().size() + datum.toString().size() + 24 * size_t(array ? std::max(1L, datum.count()) : 1);
}

// A top-level XMP property with all it holds (an array's items, a
// structure's fields, qualifiers): moved and left out only whole, since the
// toolkit cannot encode part of an array or structure.
struct XmpProperty
{
    std::vector<Exiv2::Xmpdatum> data;

    std::string key() const { return topProperty(data.front().key()); }
};

size_t entryBytes(const XmpProperty& property)
{
    size_t bytes = 0;
    for (const Exiv2::Xmpdatum& datum : property.data)
        bytes += entryBytes(datum);
    return bytes;
}

// The XMP's top-level properties in the order they first appear.
std::vector<XmpProperty> xmpProperties(const Exiv2::XmpData& xmp)
{
    std::vector<XmpProperty> properties;
    std::map<std::string, size_t> indexOf;
    for (const Exiv2::Xmpdatum& datum : xmp) {
        const auto at = indexOf.emplace(topProperty(datum.key()), properties.size());
        if (at.second)
            properties.emplace_back();
        properties[at.first->second].data.push_back(datum);
    }
    return properties;
}

// The properties as fitSegment takes its entries.
struct XmpProperties
{
    std::vector<XmpProperty> all;

    void add(const XmpProperty& property) { all.push_back(property); }
    std::vector<XmpProperty>::const_iterator begin() const { return all.begin(); }
    std::vector<XmpProperty>::const_iterator end() const { return all.end(); }
};

Exiv2::XmpData xmpOf(const std::vector<XmpProperty>& properties)
{
    Exiv2::XmpData xmp;
    for (const XmpProperty& property : properties)
        for (const Exiv2::Xmpdatum& datum : property.data)
            xmp.add(datum);
    return xmp;
}

// The entries in the order they are left out: the largest first, those kept
// first only when nothing else is left.
template <typename Entry>
std::vector<size_t> leavingOrder(const std::vector<Entry>& entries, const std::vector<size_t>& estimates)
{
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::vector<bool> keptFirst(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        keptFirst[i] = isKeptFirst(entries[i].key());
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return keptFirst[a] != keptFirst[b] ? keptFirst[b] : estimates[a] > estimates[b];
    });
    return order;
}

template <typename Container>
using EntryOf = typename std::decay<decltype(*std::declval<Container>().begin())>::type;

// Leaves entries out of `entries`, in leaving order, until `bytes(entries)`
// is at most `limit`, less `reserve` once any entry is left out; gives those
// left out in that order. Each entry's share is estimated once and the block
// encoded once a round: a round leaves out what its estimates say the excess
// needs, scaled by what the round before saved against its estimates (and
// doubled from the third round on), so that a few rounds do whatever the
// number of entries.

template <typename Container, typename Bytes>
std::vector<EntryOf<Container>> fitSegment(Container& entries, const Bytes& bytes, size_t limit, size_t reserve = 0)
{
    using Entry = EntryOf<Container>;
    size_t total = bytes(entries);
    if (total <= limit)
        return {};
    limit -= reserve;
    const std::vector<Entry> all(entries.begin(), entries.end());
    std::vector<size_t> estimates(all.size());
    std::transform(all.begin(), all.end(), estimates.begin(), [](const Entry& e) { return entryBytes(e); });
    const std::vector<size_t> order = leavingOrder(all, estimates);
    std::vector<bool> out(all.size());
    size_t left = 0;
    double scale = 1;
    for (int round = 0; total > limit && left < order.size(); ++round) {
        const double wanted = double(total - limit) * double(1u << std::min(std::max(round - 1, 0), 30));
        double saving = 0;
        size_t estimated = 0;
        while (left < order.size() && saving < wanted) {
            estimated += estimates[order[left]];
            saving += double(estimates[order[left]]) * scale;
            out[order[left++]] = true;
        }
        Container kept;
        for (size_t i = 0; i < all.size(); ++i)
            if (!out[i])
                kept.add(all[i]);
        entries = kept;
        const size_t before = total;
        total = bytes(entries);
        if (before > total && estimated > 0)
            scale = double(before - total) / double(estimated);
    }
    std::vector<Entry> leftOut;
    for (size_t i = 0; i < left; ++i)
        leftOut.push_back(all[order[i]]);
    return leftOut;
}

// The XMP in parts of about kXmpPartEntries properties, each property whole
// in one of them; one part when it is small, none when empty.
std::vector<Exiv2::XmpData> xmpParts(const Exiv2::XmpData& xmp)
{
    std::vector<Exiv2::XmpData> parts;
    std::string last;
    for (const Exiv2::Xmpdatum& datum : xmp) {
        const std::string top = topProperty(datum.key());
        if (parts.empty() || (parts.back().count() >= long(kXmpPartEntries) && top != last))
            parts.emplace_back();
        parts.back().add(datum);
        last = top;
    }
    return parts;
}

// The part encoded, the properties the toolkit cannot encode left out one
// by one (logged); false when none is left.
bool encodeLeavingOut(const Exiv2::XmpData& part, uint16_t format, std::string& encoded)
{
    if (Exiv2::XmpParser::encode(encoded, part, format) == 0)
        return true;
    std::vector<XmpProperty> encodable;
    for (const XmpProperty& property : xmpProperties(part)) {
        std::string alone;
        if (Exiv2::XmpParser::encode(alone, xmpOf({property}), format) == 0)
            encodable.push_back(property);
        else
            qWarning() << "ImageIOManager::saveFile() - the XMP property" << QString::fromStdString(property.key())
                       << "cannot be encoded, left out";
    }
    return !encodable.empty() && Exiv2::XmpParser::encode(encoded, xmpOf(encodable), format) == 0;
}

template <typename Entry>
void addKeys(const std::vector<Entry>& entries, std::vector<std::string>& keys)
{
    for (const Entry& entry : entries)
        keys.push_back(entry.key());
}

} // namespace

Zanther::PhotoMetadata SavedMetadata::carried(const Zanther::PhotoMetadata& opened, int width, int height, bool srgb)
{
    Zanther::PhotoMetadata saved;
    for (const Exiv2::Exifdatum& datum : opened.exif)
        if (isCarriedExif(datum))
            saved.exif.add(datum);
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
    if (hasXmp(opened.xmp, "Xmp.tiff.Orientation"))
        saved.xmp["Xmp.tiff.Orientation"] = "1";
    if (hasXmp(opened.xmp, "Xmp.exif.PixelXDimension") || hasXmp(opened.xmp, "Xmp.exif.PixelYDimension")) {
        saved.xmp["Xmp.exif.PixelXDimension"] = std::to_string(width);
        saved.xmp["Xmp.exif.PixelYDimension"] = std::to_string(height);
    }
    saved.comments = opened.comments;
    return saved;
}

std::vector<std::string> SavedMetadata::fitJpegSegments(Zanther::PhotoMetadata& metadata, Exiv2::XmpData& extendedXmp)
{
    std::vector<std::string> leftOut;
    const auto exifBytes = [](const Exiv2::ExifData& e) { return kExifHeader + exifBlock(e).size(); };
    addKeys(fitSegment(metadata.exif, exifBytes, kSegmentBytes), leftOut);
    XmpProperties properties{xmpProperties(metadata.xmp)};
    const auto xmpBytes = [](const XmpProperties& x) { return kXmpHeader + xmpPacket(xmpOf(x.all)).size(); };
    const std::vector<XmpProperty> moved = fitSegment(properties, xmpBytes, kSegmentBytes, kExtendedXmpNote);
    metadata.xmp = xmpOf(properties.all);
    extendedXmp = xmpOf(moved);
    auto& comments = metadata.comments;
    const auto overflows = [](const std::string& c) { return c.size() > kSegmentBytes; };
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
    Exiv2::TiffParser::encode(io, nullptr, 0, Exiv2::littleEndian, exif, Exiv2::IptcData(), Exiv2::XmpData());
    return Exiv2Library::bytes(io);
}

std::vector<unsigned char> SavedMetadata::iptcBlock(const Exiv2::IptcData& iptc)
{
    if (iptc.empty())
        return {};
    const Exiv2::DataBuf irb = Exiv2::Photoshop::setIptcIrb(nullptr, 0, iptc);
    return std::vector<unsigned char>(irb.pData_, irb.pData_ + irb.size_);
}

std::string SavedMetadata::xmpPacket(const Exiv2::XmpData& xmp, bool wrapped)
{
    Exiv2Library::ready();
    std::string packet, descriptions;
    const uint16_t format = Exiv2::XmpParser::useCompactFormat;
    for (const Exiv2::XmpData& part : xmpParts(xmp)) {
        std::string encoded;
        const bool first = packet.empty();
        if (!encodeLeavingOut(part, first && wrapped ? format : format | kUnwrapped, encoded))
            continue;
        if (first) {
            packet = encoded;
        } else {
            const size_t from = encoded.find("<rdf:Description"), to = encoded.rfind(kRdfEnd);
            descriptions += encoded.substr(from, to - from);
        }
    }
    if (!descriptions.empty())
        packet.insert(packet.rfind(kRdfEnd), descriptions);
    return packet;
}

} // namespace detail
} // namespace Imagecore
