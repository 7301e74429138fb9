#include "MetadataReader.h"

#include "BoundedInflate.h"
#include "ExifTextValue.h"
#include "Exiv2Library.h"
#include "JpegSegments.h"
#include "KeptParts.h"
#include "PngChunks.h"
#include "PngRawProfile.h"
#include "RawBytesDevice.h"
#include "TiffDirectories.h"
#include "XmpBounds.h"

#include <QDebug>
#include <QtEndian>
#include <exiv2/exiv2.hpp>
#include <algorithm>
#include <map>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::loadFile() -";

const QByteArray kMainXmp("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kExtendedXmp("http://ns.adobe.com/xmp/extension/\0", 35);
const int kGuidBytes = 32;
const int kPartHead = 35 + kGuidBytes + 8; // signature, GUID, full size and offset
// An extended XMP packet beyond this is left out, and the PNG texts
// inflated beyond it in all.
const qint64 kMaxJoined = 16 << 20;
// The comments beyond these many are left out: each is written into every
// save as a segment of its own.
const size_t kMaxComments = 1024;
const unsigned char kAPP1 = 0xE1, kAPP13 = 0xED, kCOM = 0xFE;
const quint64 kXmpTag = 700;

// An XMP packet decoded into `xmp`, when XmpBounds admits it within the
// `nodesLeft` of its file; `what` names it in the log.
void decodeXmp(const std::string& packet, Exiv2::XmpData& xmp, const char* what, long long& nodesLeft)
{
    std::string why;
    if (!XmpBounds::admits(packet, nodesLeft, why)) {
        qWarning() << kCaller << what << "left out:" << QString::fromStdString(why);
        return;
    }
    if (Exiv2::XmpParser::decode(xmp, packet) != 0) {
        xmp.clear();
        qWarning() << kCaller << what << "cannot be decoded, left out";
    }
}

// The parts of the extended packet the main packet names, by offset.
struct ExtendedPacket
{
    QByteArray guid;
    qint64 full = -1;
    std::map<qint64, QByteArray> parts;
    bool agreed = true; // every part's size, offset and length within the packet
};

void addExtendedPart(QIODevice& file, const JpegSegments::Segment& segment, ExtendedPacket& packet)
{
    if (!file.seek(segment.dataOffset()) || segment.dataSize() < kPartHead)
        return;
    const QByteArray head = file.read(kPartHead);
    if (!head.startsWith(kExtendedXmp) || head.mid(kExtendedXmp.size(), kGuidBytes) != packet.guid)
        return;
    const qint64 full = qFromBigEndian<quint32>(head.constData() + kExtendedXmp.size() + kGuidBytes);
    const qint64 offset = qFromBigEndian<quint32>(head.constData() + kExtendedXmp.size() + kGuidBytes + 4);
    const qint64 length = segment.dataSize() - kPartHead;
    packet.agreed = packet.agreed && (packet.full < 0 || packet.full == full) && offset + length <= full
                    && full <= std::min(kMaxJoined, file.size());
    packet.full = full;
    if (packet.agreed)
        packet.parts.emplace(offset, file.read(length));
}

// The packet from its parts; empty when they do not make it whole.
QByteArray joined(const ExtendedPacket& packet)
{
    QByteArray whole;
    for (const auto& part : packet.parts) {
        if (!packet.agreed || part.first > whole.size())
            return {};
        whole += part.second.mid(int(whole.size() - part.first));
    }
    return whole.size() == packet.full ? whole : QByteArray();
}

// The header segments of a JPEG up to its first scan: the comments, up to
// kMaxComments, and the first main XMP packet.
void readJpegTexts(QIODevice& file, std::vector<std::string>& comments, std::string& xmp)
{
    JpegSegments segments(file);
    size_t leftOut = 0;
    bool xmpFound = false;
    for (JpegSegments::Segment segment; segments.next(segment);) {
        if (segment.marker == kCOM && comments.size() == kMaxComments) {
            ++leftOut;
        } else if (segment.marker == kCOM) {
            const QByteArray data = segments.data(segment);
            comments.emplace_back(data.constData(), size_t(data.size()));
        } else if (segment.marker == kAPP1 && !xmpFound && file.seek(segment.dataOffset())
                   && file.peek(kMainXmp.size()) == kMainXmp) {
            xmp = segments.data(segment).mid(kMainXmp.size()).toStdString();
            xmpFound = true;
        }
    }
    if (leftOut > 0)
        qWarning() << kCaller << leftOut << "comments beyond the first" << kMaxComments << "left out";
}

// The parts of the extended XMP packet `packet` names, from a JPEG's header.
void readExtendedParts(QIODevice& file, ExtendedPacket& packet)
{
    JpegSegments segments(file);
    for (JpegSegments::Segment segment; segments.next(segment);) {
        if (segment.marker == kAPP1)
            addExtendedPart(file, segment, packet);
    }
}

// The GUID of the extended packet the main one names, taken out of `xmp`.
QByteArray takeExtendedGuid(Exiv2::XmpData& xmp)
{
    const auto named = xmp.findKey(Exiv2::XmpKey("Xmp.xmpNote.HasExtendedXMP"));
    if (named == xmp.end())
        return {};
    const QByteArray guid = QByteArray::fromStdString(named->toString());
    xmp.erase(named);
    return guid;
}

// The extended packet's properties added to `xmp`.
void joinExtendedXmp(Exiv2::XmpData& xmp, const ExtendedPacket& packet, long long& nodesLeft)
{
    const QByteArray whole = joined(packet);
    if (whole.isEmpty()) {
        qWarning() << kCaller << "the Extended XMP is missing, incomplete or beyond" << kMaxJoined << "bytes, left out";
        return;
    }
    Exiv2::XmpData extended;
    decodeXmp(whole.toStdString(), extended, "the Extended XMP", nodesLeft);
    for (const Exiv2::Xmpdatum& datum : extended)
        xmp.add(datum);
}

// The EXIF key of a tag name, in the EXIF directory first, then the main
// and GPS ones; empty when none has it.
std::string exifKeyOfName(const std::string& name)
{
    for (const char* group : {"Exif.Photo.", "Exif.Image.", "Exif.GPSInfo."}) {
        try {
            return Exiv2::ExifKey(group + name).key();
        } catch (const Exiv2::AnyError&) {
            // Not a tag of that directory.
        }
    }
    return {};
}

// The EXIF key of a name after "exif:": the tag's own name, or ImageMagick's
// where it differs (its interoperability tags after "thumbnail:", their
// related image's width and length the other way round; its thumbnail's own
// tags are none).
std::string exifKeyOfExifName(const std::string& name)
{
    static const std::map<std::string, std::string> magick = {
        {"PhotographicSensitivity", "Exif.Photo.ISOSpeedRatings"},
        {"FlashPixVersion", "Exif.Photo.FlashpixVersion"},
        {"GPSDop", "Exif.GPSInfo.GPSDOP"},
        {"thumbnail:RelatedImageLength", "Exif.Iop.RelatedImageWidth"},
        {"thumbnail:RelatedImageWidth", "Exif.Iop.RelatedImageLength"}};
    const std::string kThumbnail = "thumbnail:";
    const auto renamed = magick.find(name);
    if (renamed != magick.end())
        return renamed->second;
    if (name.rfind(kThumbnail, 0) != 0)
        return exifKeyOfName(name);
    try {
        return Exiv2::ExifKey("Exif.Iop." + name.substr(kThumbnail.size())).key();
    } catch (const Exiv2::AnyError&) {
        return {};
    }
}

// The EXIF key a PNG text stands for: the standard keywords, and the EXIF
// names other writers use as keywords ("Make", "Exif:DateTimeOriginal" or
// "exif:Make", "GPS:LatitudeRef"); empty for others.
std::string exifKeyOfPngText(const QByteArray& keyword)
{
    static const std::map<QByteArray, std::string> standard = {
        {"Author", "Exif.Image.Artist"},           {"Artist", "Exif.Image.Artist"},
        {"Copyright", "Exif.Image.Copyright"},     {"Description", "Exif.Image.ImageDescription"},
        {"ImageDescription", "Exif.Image.ImageDescription"},
        {"Software", "Exif.Image.Software"},       {"Make", "Exif.Image.Make"},
        {"Model", "Exif.Image.Model"},             {"DateTime", "Exif.Image.DateTime"}};
    const auto known = standard.find(keyword);
    if (known != standard.end())
        return known->second;
    if (keyword.startsWith("Exif:") || keyword.startsWith("exif:"))
        return exifKeyOfExifName(keyword.mid(5).toStdString());
    if (keyword.startsWith("GPS:"))
        return exifKeyOfName("GPS" + keyword.mid(4).toStdString());
    return {};
}

const QByteArray kXmpKeyword = "XML:com.adobe.xmp";
// ImageMagick's XMP text, the packet as a profile's digits.
const QByteArray kXmpProfileKeyword = "Raw profile type xmp";
const QByteArray kIptcKeyword = "Raw profile type iptc";
const QByteArray kExifKeywords[] = {"Raw profile type exif", "Raw profile type APP1"};

bool isExifProfile(const QByteArray& keyword)
{
    return std::find(std::begin(kExifKeywords), std::end(kExifKeywords), keyword) != std::end(kExifKeywords);
}

// Whether the reader keeps the PNG texts of a keyword.
bool isKept(const QByteArray& keyword)
{
    return keyword == "Comment" || keyword == kXmpKeyword || keyword == kXmpProfileKeyword || keyword == kIptcKeyword
           || isExifProfile(keyword)
           || !exifKeyOfPngText(keyword).empty();
}

// A PNG text chunk's text in UTF-8 (tEXt and zTXt hold Latin-1, iTXt UTF-8
// after its flags, language and translated keyword), inflated where it is
// compressed, within the `inflatable` bytes left of all the file's texts;
// false when it cannot be decoded or inflates beyond them. An XMP packet is
// UTF-8 whatever its chunk: its bytes are taken as they are.
bool decodeText(const QByteArray& type, const QByteArray& afterKeyword, bool utf8, qint64& inflatable,
                QByteArray& text)
{
    const auto inflate = [&inflatable](const QByteArray& compressed, QByteArray& out) {
        const bool whole = BoundedInflate::inflate(compressed, inflatable, out);
        inflatable -= out.size();
        return whole;
    };
    if (type == "tEXt") {
        text = utf8 ? afterKeyword : QString::fromLatin1(afterKeyword).toUtf8();
        return true;
    }
    if (type == "zTXt") {
        QByteArray inflated;
        if (!afterKeyword.startsWith('\0') || !inflate(afterKeyword.mid(1), inflated))
            return false;
        text = utf8 ? inflated : QString::fromLatin1(inflated).toUtf8();
        return true;
    }
    const int language = afterKeyword.indexOf('\0', 2);
    const int translated = language < 0 ? -1 : afterKeyword.indexOf('\0', language + 1);
    if (translated < 0)
        return false;
    text = afterKeyword.mid(translated + 1);
    if (afterKeyword[0] == '\0')
        return true;
    const QByteArray compressed = text;
    return afterKeyword[1] == '\0' && inflate(compressed, text);
}

// What a PNG's chunks hold, read here and not by Exiv2, whose PNG reader
// inflates no text beyond 128 KB and drops every text when one fails: the
// texts the reader keeps, in order, by keyword, and its eXIf block.
struct PngExtras
{
    std::vector<std::pair<QByteArray, std::string>> texts;
    QByteArray exif;
};

PngExtras readPngChunks(QIODevice& file)
{
    PngExtras extras;
    auto& texts = extras.texts;
    qint64 inflatable = kMaxJoined;
    PngChunks chunks(file);
    for (PngChunks::Chunk chunk; chunks.next(chunk);) {
        if (chunk.type == "eXIf") {
            extras.exif = chunks.data(chunk);
            continue;
        }
        if (chunk.type != "tEXt" && chunk.type != "zTXt" && chunk.type != "iTXt")
            continue;
        const QByteArray data = chunks.data(chunk);
        const int keywordEnd = data.indexOf('\0');
        const QByteArray keyword = data.left(keywordEnd);
        if (keywordEnd <= 0 || !isKept(keyword))
            continue;
        QByteArray text;
        if (decodeText(chunk.type, data.mid(keywordEnd + 1), keyword == kXmpKeyword, inflatable, text))
            texts.emplace_back(keyword, text.toStdString());
        else
            qWarning() << kCaller << "the PNG text" << keyword << "cannot be decoded, or its texts inflate beyond"
                       << kMaxJoined << "bytes, left out";
    }
    return extras;
}

// The first text of `keyword` among a PNG's texts; empty where none.
QByteArray firstText(const std::vector<std::pair<QByteArray, std::string>>& texts, const QByteArray& keyword)
{
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == keyword; });
    return found == texts.end() ? QByteArray() : QByteArray::fromStdString(found->second);
}

QByteArray firstExifProfile(const std::vector<std::pair<QByteArray, std::string>>& texts)
{
    for (const auto& text : texts) {
        if (isExifProfile(text.first)) {
            const QByteArray profile = PngRawProfile::decode(QByteArray::fromStdString(text.second));
            return profile.startsWith(QByteArray("Exif\0\0", 6)) ? profile.mid(6) : profile;
        }
    }
    return {};
}

// The PNG's eXIf block, else its EXIF profile text, as the EXIF.
void addPngExif(const PngExtras& extras, Exiv2::ExifData& data)
{
    const QByteArray exif = extras.exif.isEmpty() ? firstExifProfile(extras.texts) : extras.exif;
    if (exif.isEmpty())
        return;
    try {
        Exiv2::ExifParser::decode(data, reinterpret_cast<const Exiv2::byte*>(exif.constData()), uint32_t(exif.size()));
    } catch (const std::exception& error) {
        data.clear();
        qWarning() << kCaller << "the PNG's EXIF cannot be decoded, left out:" << error.what();
    }
}

// The PNG's XMP text, its first where there are more, else its XMP profile
// text.
void addPngXmp(const PngExtras& extras, Exiv2::XmpData& xmp)
{
    QByteArray packet = firstText(extras.texts, kXmpKeyword);
    if (packet.isEmpty())
        packet = PngRawProfile::decode(firstText(extras.texts, kXmpProfileKeyword));
    long long nodesLeft = XmpBounds::maxNodes;
    if (!packet.isEmpty())
        decodeXmp(packet.toStdString(), xmp, "the PNG's XMP", nodesLeft);
}

// The PNG's IPTC profile text: the IPTC record of its Photoshop resources,
// or the record itself.
void addPngIptc(const PngExtras& extras, Exiv2::IptcData& iptc)
{
    const QByteArray text = firstText(extras.texts, kIptcKeyword);
    if (text.isEmpty())
        return;
    const QByteArray profile = PngRawProfile::decode(text);
    const auto* bytes = reinterpret_cast<const Exiv2::byte*>(profile.constData());
    const Exiv2::byte* record = nullptr;
    uint32_t header = 0, size = 0;
    const bool resources = !profile.isEmpty()
                           && Exiv2::Photoshop::locateIptcIrb(bytes, long(profile.size()), &record, &header, &size) == 0;
    const bool decoded = resources ? Exiv2::IptcParser::decode(iptc, record + header, size) == 0
                                   : !profile.isEmpty() && Exiv2::IptcParser::decode(iptc, bytes, uint32_t(profile.size())) == 0;
    if (!decoded) {
        iptc.clear();
        qWarning() << kCaller << "the PNG's IPTC cannot be decoded, left out";
    }
}

// The texts into the comments and, where the EXIF lacks them, the EXIF.
void addPngTexts(const std::vector<std::pair<QByteArray, std::string>>& texts, Zanther::PhotoMetadata& metadata)
{
    Exiv2::ExifData fromTexts;
    for (const auto& text : texts) {
        if (text.first == "Comment") {
            if (!text.second.empty())
                metadata.comments.push_back(text.second);
            continue;
        }
        const std::string name = exifKeyOfPngText(text.first);
        if (name.empty() || text.second.empty())
            continue;
        const Exiv2::ExifKey key(name);
        if (metadata.exif.findKey(key) == metadata.exif.end() && fromTexts.findKey(key) == fromTexts.end())
            ExifTextValue::set(fromTexts, key, text.second);
    }
    ExifTextValue::fillReferences(fromTexts);
    for (const Exiv2::Exifdatum& datum : fromTexts)
        if (metadata.exif.findKey(Exiv2::ExifKey(datum.key())) == metadata.exif.end())
            metadata.exif.add(datum);
}

// The EXIF, IPTC and XMP as Exiv2 reads them from a file's bytes; none
// where Exiv2 fails (logged).
void readByExiv2(const FileBytes& file, Zanther::PhotoMetadata& metadata)
{
    try {
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file.bytes.data(), long(file.bytes.size()));
        image->readMetadata();
        metadata.exif = image->exifData();
        metadata.iptc = image->iptcData();
        metadata.xmp = image->xmpData();
    } catch (const std::exception& error) {
        qWarning() << kCaller << "the EXIF, IPTC and XMP left out:" << error.what();
    }
}

// What Exiv2 is shown of a JPEG: its EXIF and IPTC segments; the XMP is
// read here, within its bounds.
bool exiv2Segment(unsigned char marker, const QByteArray& data)
{
    return (marker == kAPP1 && data.startsWith(QByteArray("Exif\0\0", 6)))
           || (marker == kAPP13 && data.startsWith("Photoshop 3.0"));
}

// A JPEG's header, up to its first scan, as a JPEG of its own.
FileBytes jpegHeader(QIODevice& file, const FileBytes& bytes)
{
    JpegSegments segments(file);
    JpegSegments::Segment segment;
    while (segments.next(segment))
        continue; // walked for where the header ends
    if (segments.end() < 0)
        return bytes;
    FileBytes header{{bytes.bytes.begin(), bytes.bytes.begin() + long(segments.end())}};
    header.bytes.insert(header.bytes.end(), {0xFF, 0xD9});
    return header;
}

void readJpeg(const FileBytes& file, Zanther::PhotoMetadata& metadata)
{
    RawBytesDevice device(file.bytes);
    readByExiv2(KeptParts::jpeg(jpegHeader(device, file), exiv2Segment), metadata);
    std::string packet;
    readJpegTexts(device, metadata.comments, packet);
    long long nodesLeft = XmpBounds::maxNodes;
    if (!packet.empty())
        decodeXmp(packet, metadata.xmp, "the XMP", nodesLeft);
    ExtendedPacket extended;
    extended.guid = takeExtendedGuid(metadata.xmp);
    if (extended.guid.isEmpty())
        return;
    readExtendedParts(device, extended);
    joinExtendedXmp(metadata.xmp, extended, nodesLeft);
}

// A TIFF's XMP tag of its first directory, which Exiv2 reads; empty where none.
std::string tiffXmp(const FileBytes& file)
{
    RawBytesDevice device(file.bytes);
    const TiffDirectories tiff(device);
    if (tiff.directories().empty())
        return {};
    for (const TiffDirectories::Entry& entry : tiff.directories().front()) {
        if (entry.tag != kXmpTag || entry.count > quint64(file.bytes.size()))
            continue;
        const quint64 at = entry.count <= quint64(tiff.fieldBytes()) ? quint64(entry.fieldAt)
                                                                     : tiff.read(quint64(entry.fieldAt), tiff.fieldBytes());
        return device.seek(qint64(at)) ? device.read(qint64(entry.count)).toStdString() : std::string();
    }
    return {};
}

// A TIFF as Exiv2 reads it, but for its XMP, which is read here within its
// bounds.
void readTiff(const FileBytes& file, Zanther::PhotoMetadata& metadata)
{
    readByExiv2(KeptParts::tiff(file, [](int directory, quint64 tag) { return directory != 0 || tag != kXmpTag; }),
                metadata);
    const std::string packet = tiffXmp(file);
    long long nodesLeft = XmpBounds::maxNodes;
    if (!packet.empty())
        decodeXmp(packet, metadata.xmp, "the XMP", nodesLeft);
}

} // namespace

Zanther::PhotoMetadata MetadataReader::read(const std::string& path)
{
    return read(FileBytes::read(path));
}

Zanther::PhotoMetadata MetadataReader::read(const FileBytes& file)
{
    Exiv2Library::ready();
    Zanther::PhotoMetadata metadata;
    if (file.bytes.empty())
        return metadata;
    try {
        RawBytesDevice device(file.bytes);
        const QByteArray signature = device.peek(8);
        if (signature.startsWith("\xFF\xD8")) {
            readJpeg(file, metadata);
        } else if (signature == QByteArray("\x89PNG\r\n\x1A\n", 8)) {
            const PngExtras extras = readPngChunks(device);
            addPngExif(extras, metadata.exif);
            addPngIptc(extras, metadata.iptc);
            addPngXmp(extras, metadata.xmp);
            addPngTexts(extras.texts, metadata);
        } else if (signature.startsWith("II") || signature.startsWith("MM")) {
            readTiff(file, metadata);
        } else {
            readByExiv2(file, metadata);
        }
    } catch (const std::exception& error) {
        qWarning() << kCaller << "metadata left out:" << error.what();
        return Zanther::PhotoMetadata();
    }
    return metadata;
}

} // namespace detail
} // namespace Imagecore
