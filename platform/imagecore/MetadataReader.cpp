/*
 * Collects a photo's metadata in two passes: Exiv2 decodes the file first, then the file is opened
 * again and its JPEG segments or PNG chunks are walked directly. The second pass depends on the
 * first, because it joins Extended XMP into the decoded XMP and adds PNG values only where the
 * EXIF has none. The walkers just gather raw parts; joinExtendedXmp() and addPngTexts() decide
 * what enters the result. An exception that reaches read() is logged and yields empty metadata.
 */
#include "MetadataReader.h"

#include "Exiv2Library.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>
#include <exiv2/exiv2.hpp>
#include <map>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::loadFile() -";

// The length is explicit because the closing NUL belongs to the identifier and would otherwise end
// the string early.
const QByteArray kExtendedXmp("http://ns.adobe.com/xmp/extension/\0", 35);
const int kGuidBytes = 32;

// One extended packet being put together from its parts.
struct ExtendedPacket
{
    QByteArray bytes;
    // Bytes copied in so far; joinExtendedXmp() takes the packet only when this equals the size of
    // bytes.
    quint32 filled = 0;
};

// The header segments of a JPEG up to its first scan: the comments and the
// Extended XMP parts, by GUID.
void readJpegSegments(QFile& file, std::vector<std::string>& comments, std::map<QByteArray, ExtendedPacket>& packets)
{
    // The first segment follows the two bytes of SOI.
    qint64 at = 2;
    for (;;) {
        file.seek(at);
        const QByteArray head = file.read(4);
        if (head.size() < 4 || uchar(head[0]) != 0xFF)
            return;
        const uchar marker = uchar(head[1]);
        // At SOS or EOI the walk ends: what follows a scan header is coded image data, not a chain
        // of segments.
        if (marker == 0xDA || marker == 0xD9)
            return;
        if (marker == 0xFF) { // fill byte
            // Moving by one byte lets the last 0xFF of a run serve as the start of the real
            // marker.
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is malformed. A
        // length of 16 means 14 bytes of payload and a step of 18 to the next segment.
        const int length = qFromBigEndian<quint16>(head.constData() + 2);
        if (length < 2)
            return;
        if (marker == 0xFE || marker == 0xE1) {
            const QByteArray data = file.read(length - 2);
            if (marker == 0xFE) {
                if (!data.isEmpty())
                    comments.emplace_back(data.constData(), size_t(data.size()));
            } else if (data.startsWith(kExtendedXmp) && data.size() >= kExtendedXmp.size() + kGuidBytes + 8) {
                const char* p = data.constData() + kExtendedXmp.size();
                const QByteArray guid(p, kGuidBytes);
                const quint32 full = qFromBigEndian<quint32>(p + kGuidBytes);
                const quint32 offset = qFromBigEndian<quint32>(p + kGuidBytes + 4);
                const QByteArray part = data.mid(kExtendedXmp.size() + kGuidBytes + 8);
                ExtendedPacket& packet = packets[guid];
                // The first part allocates the whole packet, as parts may come in any order. A
                // stated length above the file size is not believed; the buffer then stays empty
                // and the bounds check below turns its parts away.
                if (packet.bytes.isEmpty() && full <= quint32(file.size()))
                    packet.bytes = QByteArray(int(full), '\0');
                // Summed in 64 bits, since an offset of 4294967290 plus 10 bytes would wrap to 4
                // in 32 bits.
                if (quint64(offset) + quint64(part.size()) <= quint64(packet.bytes.size())) {
                    std::copy(part.begin(), part.end(), packet.bytes.begin() + int(offset));
                    packet.filled += quint32(part.size());
                }
            }
        }
        at += 2 + length;
    }
}

// The extended packet the main one names, its properties added to `xmp`.
void joinExtendedXmp(Exiv2::XmpData& xmp, const std::map<QByteArray, ExtendedPacket>& packets)
{
    const auto named = xmp.findKey(Exiv2::XmpKey("Xmp.xmpNote.HasExtendedXMP"));
    if (named == xmp.end())
        return;
    // The GUID is read out before the erase, which invalidates the iterator. The property goes in
    // either case, because it describes a split that the result no longer has.
    const auto packet = packets.find(QByteArray::fromStdString(named->toString()));
    xmp.erase(named);
    if (packet == packets.end() || packet->second.filled != quint32(packet->second.bytes.size())) {
        qWarning() << kCaller << "the Extended XMP is missing or incomplete, left out";
        return;
    }
    // Decoded into a separate object, so a failure leaves the properties of the main packet as
    // they are.
    Exiv2::XmpData extended;
    if (Exiv2::XmpParser::decode(extended, packet->second.bytes.toStdString()) != 0) {
        qWarning() << kCaller << "the Extended XMP cannot be decoded, left out";
        return;
    }
    for (const Exiv2::Xmpdatum& datum : extended)
        xmp.add(datum);
}

// A PNG's texts (tEXt, uncompressed iTXt) in order, by keyword, and its eXIf block.
void readPngChunks(QFile& file, std::vector<std::pair<QByteArray, std::string>>& texts, QByteArray& exif)
{
    // Chunks start behind the 8-byte signature.
    qint64 at = 8;
    for (;;) {
        file.seek(at);
        const QByteArray head = file.read(8);
        if (head.size() < 8)
            return;
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        // A chunk that claims more bytes than the file has left ends the walk before anything is
        // read for it.
        if (type == "IEND" || qint64(length) > file.size() - at)
            return;
        if (type == "tEXt" || type == "iTXt" || type == "eXIf") {
            const QByteArray data = file.read(qint64(length));
            const int keywordEnd = data.indexOf('\0');
            if (type == "eXIf") {
                exif = data;
            } else if (keywordEnd > 0) {
                QByteArray text = data.mid(keywordEnd + 1);
                if (type == "iTXt") {
                    // Compression flag and method, then language and translated keyword.
                    const bool compressed = !text.isEmpty() && text[0] != '\0';
                    // The search starts at 2 because the flag and method bytes may be zero
                    // themselves. With 0, 0, "en", 0, 0, "Hi" the language ends at 4, the
                    // translated keyword at 5, and the text starts at 6. Compressed or cut-off
                    // texts become empty and are passed over by addPngTexts().
                    const int language = text.indexOf('\0', 2);
                    const int translated = language < 0 ? -1 : text.indexOf('\0', language + 1);
                    text = compressed || translated < 0 ? QByteArray() : text.mid(translated + 1);
                } else {
                    // PNG defines tEXt as Latin-1; after this the collected texts are UTF-8, like
                    // those of iTXt.
                    text = QString::fromLatin1(text).toUtf8();
                }
                texts.emplace_back(data.left(keywordEnd), text.toStdString());
            }
        }
        // The length covers the data only; length field, type and CRC add 12. A 13-byte IHDR
        // therefore moves the position by 25.
        at += 12 + qint64(length);
    }
}

// The EXIF key a PNG text stands for: the standard keywords, and the EXIF
// names other writers use as keywords ("Make", "Exif:DateTimeOriginal",
// "GPS:LatitudeRef"); empty for others.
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
    // The prefixes are mapped without a check of the name: "GPS:LatitudeRef" becomes
    // "Exif.GPSInfo.GPSLatitudeRef". Whether Exiv2 knows the key shows only in addPngTexts().
    if (keyword.startsWith("Exif:"))
        return "Exif.Photo." + keyword.mid(5).toStdString();
    if (keyword.startsWith("GPS:"))
        return "Exif.GPSInfo.GPS" + keyword.mid(4).toStdString();
    return {};
}

// The texts into the comments and, where the EXIF lacks them, the EXIF.
void addPngTexts(const std::vector<std::pair<QByteArray, std::string>>& texts, Zanther::PhotoMetadata& metadata)
{
    for (const auto& text : texts) {
        if (text.first == "Comment") {
            if (!text.second.empty())
                metadata.comments.push_back(text.second);
            continue;
        }
        const std::string name = exifKeyOfPngText(text.first);
        if (name.empty() || text.second.empty())
            continue;
        try {
            const Exiv2::ExifKey key(name);
            // Existing EXIF wins, and so does the first of several texts for one key: with
            // "Author" before "Artist", the author stays.
            if (metadata.exif.findKey(key) == metadata.exif.end())
                metadata.exif[name].setValue(text.second);
        } catch (const Exiv2::AnyError&) {
            // Not an EXIF name after all.
        }
    }
}

void readOwnStructure(const std::string& path, Zanther::PhotoMetadata& metadata)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray signature = file.read(8);
    if (signature.startsWith("\xFF\xD8")) {
        std::map<QByteArray, ExtendedPacket> packets;
        readJpegSegments(file, metadata.comments, packets);
        joinExtendedXmp(metadata.xmp, packets);
    } else if (signature == QByteArray("\x89PNG\r\n\x1A\n", 8)) {
        std::vector<std::pair<QByteArray, std::string>> texts;
        QByteArray exif;
        readPngChunks(file, texts, exif);
        // The eXIf block counts only when Exiv2 delivered no EXIF. It has to be decoded before the
        // texts are added, or they would fill tags that the block supplies.
        if (metadata.exif.empty() && !exif.isEmpty())
            Exiv2::ExifParser::decode(metadata.exif, reinterpret_cast<const Exiv2::byte*>(exif.constData()),
                                      uint32_t(exif.size()));
        addPngTexts(texts, metadata);
    }
}

} // namespace

Zanther::PhotoMetadata MetadataReader::read(const std::string& path)
{
    Exiv2Library::ready();
    Zanther::PhotoMetadata metadata;
    try {
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path);
        image->readMetadata();
        metadata.exif = image->exifData();
        metadata.iptc = image->iptcData();
        metadata.xmp = image->xmpData();
        readOwnStructure(path, metadata);
    } catch (const std::exception& error) {
        qWarning() << kCaller << "metadata left out of" << QString::fromStdString(path) << ":" << error.what();
        // A new object is returned, so nothing half read gets out.
        return Zanther::PhotoMetadata();
    }
    return metadata;
}

} // namespace detail
} // namespace Imagecore
