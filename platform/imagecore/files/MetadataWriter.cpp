#include "MetadataWriter.h"

#include "Exiv2Library.h"
#include "ExtendedXmp.h"
#include "JpegSegments.h"
#include "PngMetadataChunk.h"
#include "RawBytesDevice.h"
#include "RequiredExif.h"
#include "SavedMetadata.h"

#include <QDebug>
#include <QTextCodec>
#include <cctype>
#include <exiv2/exiv2.hpp>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";
// A resource block larger than one APP13 segment goes on in the next ones,
// each after the same header, as readers join them.
const std::string kPhotoshopHeader("Photoshop 3.0\0", 14);
const size_t kIptcPartBytes = 65533 - 14;

void appendSegment(std::vector<unsigned char>& out, unsigned char marker, const std::string& header,
                   const unsigned char* data, size_t size)
{
    const size_t length = 2 + header.size() + size;
    out.push_back(0xFF);
    out.push_back(marker);
    out.push_back(static_cast<unsigned char>(length >> 8));
    out.push_back(static_cast<unsigned char>(length & 0xFF));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), data, data + size);
}

void appendSegment(std::vector<unsigned char>& out, unsigned char marker, const std::string& header,
                   const std::vector<unsigned char>& data)
{
    if (!data.empty())
        appendSegment(out, marker, header, data.data(), data.size());
}

void appendSegment(std::vector<unsigned char>& out, unsigned char marker, const std::string& header,
                   const std::string& data)
{
    appendSegment(out, marker, header, reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

// The codec's own segments of an encoded JPEG: where its JFIF (APP0)
// segments end, the metadata's place, and where the codec's own EXIF after
// them ends, which the carried EXIF replaces (the same offset when there is
// none). Both 0 when not a JPEG.
struct CodecSegments
{
    size_t afterJfif = 0;
    size_t afterCodecExif = 0;
};

CodecSegments codecSegments(const std::vector<unsigned char>& jpeg)
{
    static const QByteArray exif("Exif\0\0", 6);
    RawBytesDevice device(jpeg);
    JpegSegments segments(device);
    JpegSegments::Segment segment{};
    bool more = false;
    while ((more = segments.next(segment)) && segment.marker == 0xE0) {}
    if (!more) { // a header of JFIF only, or none
        const size_t end = segments.end() > 0 ? size_t(segments.end()) : 0;
        return {end, end};
    }
    CodecSegments found;
    found.afterJfif = found.afterCodecExif = size_t(segment.offset);
    if (segment.marker == 0xE1 && segments.data(segment).startsWith(exif))
        found.afterCodecExif = size_t(segment.offset + segment.size);
    return found;
}

std::string joined(const std::vector<std::string>& comments)
{
    std::string text;
    for (const std::string& comment : comments)
        text += (text.empty() ? "" : "\n") + comment;
    return text;
}

// An uncompressed iTXt chunk's content: keyword, no language, UTF-8 text.
std::vector<unsigned char> internationalText(const std::string& keyword, const std::string& text)
{
    std::vector<unsigned char> data(keyword.begin(), keyword.end());
    const unsigned char fields[] = {0, 0, 0, 0, 0}; // keyword end, flag, method, language end, translation end
    data.insert(data.end(), fields, fields + sizeof fields);
    data.insert(data.end(), text.begin(), text.end());
    return data;
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

// The text in UTF-8: as it is when it is UTF-8, else read as Latin-1, as the
// comments of older writers are.
std::string utf8(const std::string& text)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(text.data(), int(text.size()), &state); // UTF-8
    return state.invalidChars == 0 ? text : QString::fromLatin1(text.data(), int(text.size())).toUtf8().toStdString();
}

// A user comment with no text: empty, or blanks and NULs after its charset.
bool isBlankUserComment(const Exiv2::Exifdatum& comment)
{
    std::vector<Exiv2::byte> bytes(size_t(comment.size()));
    comment.copy(bytes.data(), Exiv2::littleEndian);
    const auto text = bytes.begin() + long(std::min<size_t>(8, bytes.size())); // the charset code
    return std::all_of(text, bytes.end(), [](Exiv2::byte b) { return b == 0 || std::isspace(b); });
}

// The comments as the EXIF user comment, where the photo's has no text.
void addUserComment(Exiv2::ExifData& exif, const std::vector<std::string>& comments)
{
    const std::string comment = utf8(joined(comments));
    const auto existing = exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment"));
    if (!comment.empty() && (existing == exif.end() || isBlankUserComment(*existing)))
        exif["Exif.Photo.UserComment"] = (isAscii(comment) ? "charset=Ascii " : "charset=Unicode ") + comment;
}

} // namespace

std::vector<unsigned char> MetadataWriter::intoJpeg(const std::vector<unsigned char>& jpeg,
                                                    Zanther::PhotoMetadata metadata)
{
    const CodecSegments codec = codecSegments(jpeg);
    if (codec.afterJfif == 0)
        return {};
    std::vector<unsigned char> out(jpeg.begin(), jpeg.begin() + long(codec.afterJfif));
    try {
        RequiredExif::forJpeg(metadata.exif);
        Exiv2::XmpData extendedXmp;
        for (const std::string& key : SavedMetadata::fitJpegSegments(metadata, extendedXmp))
            qDebug() << kCaller << "left out of the JPEG, too large for its segment:" << QString::fromStdString(key);
        appendSegment(out, 0xE1, std::string("Exif\0\0", 6), SavedMetadata::exifBlock(metadata.exif));
        const std::string extendedPacket = SavedMetadata::xmpPacket(extendedXmp, false);
        if (!extendedPacket.empty())
            metadata.xmp["Xmp.xmpNote.HasExtendedXMP"] = ExtendedXmp::guid(extendedPacket);
        const std::string xmp = SavedMetadata::xmpPacket(metadata.xmp);
        if (!xmp.empty())
            appendSegment(out, 0xE1, std::string("http://ns.adobe.com/xap/1.0/\0", 29), xmp);
        for (const std::string& part : ExtendedXmp::segments(extendedPacket))
            appendSegment(out, 0xE1, std::string(), part);
        const std::vector<unsigned char> iptc = SavedMetadata::iptcBlock(metadata.iptc);
        for (size_t at = 0; at < iptc.size(); at += kIptcPartBytes)
            appendSegment(out, 0xED, kPhotoshopHeader, iptc.data() + at, std::min(kIptcPartBytes, iptc.size() - at));
        for (const std::string& comment : metadata.comments)
            appendSegment(out, 0xFE, std::string(), comment);
    } catch (const std::exception& error) {
        qWarning() << kCaller << "metadata left out of the JPEG:" << error.what();
        return jpeg;
    }
    out.insert(out.end(), jpeg.begin() + long(codec.afterCodecExif), jpeg.end());
    return out;
}

std::vector<unsigned char> MetadataWriter::intoPng(const std::vector<unsigned char>& png,
                                                   const Zanther::PhotoMetadata& metadata)
{
    Exiv2Library::ready();
    std::vector<unsigned char> out = png;
    if (!metadata.iptc.empty() || !metadata.xmp.empty()) {
        try {
            const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(png.data(), long(png.size()));
            image->readMetadata();
            image->setIptcData(metadata.iptc);
            image->setXmpData(metadata.xmp);
            image->writeMetadata();
            out = Exiv2Library::bytes(image->io());
        } catch (const std::exception& error) {
            qWarning() << kCaller << "IPTC and XMP left out of the PNG:" << error.what();
        }
    }
    try {
        Exiv2::ExifData exif = metadata.exif;
        if (!exif.empty()) {
            RequiredExif::addVersions(exif);
            RequiredExif::fillResolution(exif);
        }
        out = PngMetadataChunk::insert(out, "eXIf", SavedMetadata::exifBlock(exif));
    } catch (const std::exception& error) {
        qWarning() << kCaller << "EXIF left out of the PNG:" << error.what();
    }
    const std::string comment = utf8(joined(metadata.comments));
    if (!comment.empty())
        out = PngMetadataChunk::insert(out, "iTXt", internationalText("Comment", comment));
    return out;
}

bool MetadataWriter::intoTiff(std::vector<unsigned char>& tiff, const Zanther::PhotoMetadata& metadata,
                              QString& detail)
{
    Exiv2Library::ready();
    try {
        // Exiv2 rewrites the bytes in place or, when the metadata does not
        // fit there, into a buffer of its own, which they then become.
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(tiff.data(), long(tiff.size()));
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        for (const Exiv2::Exifdatum& datum : metadata.exif)
            exif[datum.key()] = datum.value();
        addUserComment(exif, metadata.comments);
        RequiredExif::forTiff(exif);
        image->setIptcData(metadata.iptc);
        image->setXmpData(metadata.xmp);
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        const Exiv2::byte* written = io.mmap();
        if (written != tiff.data())
            tiff.assign(written, written + io.size());
    } catch (const std::exception& error) {
        detail = QString::fromUtf8(error.what());
        return false;
    }
    return true;
}

} // namespace detail
} // namespace Imagecore
