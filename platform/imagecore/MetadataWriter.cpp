/*
 * Puts EXIF, IPTC, XMP and comments into an image that is already encoded, leaving its pixels
 * alone. For a JPEG the segments are built here and spliced in behind the JFIF header; for a PNG,
 * Exiv2 writes IPTC and XMP, and the EXIF and comments follow as chunks; a TIFF is updated on disk
 * through Exiv2. Failures are graded: a JPEG comes back unchanged, or empty if its header is not
 * readable, a PNG loses only the failing part, and a TIFF reports false with the reason.
 */
#include "MetadataWriter.h"

#include "Exiv2Library.h"
#include "PngMetadataChunk.h"
#include "SavedMetadata.h"

#include <QDebug>
#include <QFile>
#include <exiv2/exiv2.hpp>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

void appendSegment(std::vector<unsigned char>& out, unsigned char marker, const std::string& header,
                   const unsigned char* data, size_t size)
{
    // The length field counts itself, the header and the data, but not the marker. It has 16 bits,
    // high byte first, so header and data together may take at most 65533 bytes; 300 bytes without
    // a header give 302, written as 01 2E.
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
    // An empty block gets no segment at all, rather than one with a bare header.
    if (!data.empty())
        appendSegment(out, marker, header, data.data(), data.size());
}

// Offset after SOI and the JFIF (APP0) segments; 0 when not a JPEG.
size_t afterJfif(const std::vector<unsigned char>& jpeg)
{
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8)
        return 0;
    // JFIF has to come directly after SOI, so new segments go behind it. With the usual length of
    // 16 the position moves from 2 to 20; without an APP0 segment it stays 2.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] == 0xE0)
        at += 2 + ((size_t(jpeg[at + 2]) << 8) | jpeg[at + 3]);
    // A segment length that points past the end marks the header as broken.
    return at <= jpeg.size() ? at : 0;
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

// The main-directory tags a JPEG's EXIF requires, when the photo had none.
void addJpegRequiredTags(Exiv2::ExifData& exif)
{
    // A photo without EXIF stays without: the required tags alone do not justify a segment.
    if (exif.empty())
        return;
    const auto absent = [&](const char* key) { return exif.findKey(Exiv2::ExifKey(key)) == exif.end(); };
    // The three tags only mean something together, so if one is missing all are set, to 72 per
    // inch.
    if (absent("Exif.Image.XResolution") || absent("Exif.Image.YResolution") || absent("Exif.Image.ResolutionUnit")) {
        exif["Exif.Image.XResolution"] = Exiv2::URational(72, 1);
        exif["Exif.Image.YResolution"] = Exiv2::URational(72, 1);
        exif["Exif.Image.ResolutionUnit"] = uint16_t(2); // inches
    }
    if (absent("Exif.Image.YCbCrPositioning"))
        exif["Exif.Image.YCbCrPositioning"] = uint16_t(1); // centred
}

bool isAscii(const std::string& text)
{
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // pass as ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

std::vector<unsigned char> MetadataWriter::intoJpeg(const std::vector<unsigned char>& jpeg,
                                                    Zanther::PhotoMetadata metadata)
{
    const size_t at = afterJfif(jpeg);
    if (at == 0)
        return {};
    std::vector<unsigned char> out(jpeg.begin(), jpeg.begin() + long(at));
    try {
        // Runs before the fitting so that the added tags count towards the segment size. metadata
        // is the function's own copy, so the caller's stays complete.
        addJpegRequiredTags(metadata.exif);
        for (const std::string& key : SavedMetadata::fitJpegSegments(metadata))
            qDebug() << kCaller << "left out of the JPEG, too large for its segment:" << QString::fromStdString(key);
        // The explicit lengths here and below keep the NUL bytes that belong to each identifier.
        appendSegment(out, 0xE1, std::string("Exif\0\0", 6), SavedMetadata::exifBlock(metadata.exif));
        const std::string xmp = SavedMetadata::xmpPacket(metadata.xmp);
        if (!xmp.empty())
            appendSegment(out, 0xE1, std::string("http://ns.adobe.com/xap/1.0/\0", 29),
                          reinterpret_cast<const unsigned char*>(xmp.data()), xmp.size());
        appendSegment(out, 0xED, std::string("Photoshop 3.0\0", 14), SavedMetadata::iptcBlock(metadata.iptc));
        // Comments stay separate segments in a JPEG, while PNG and TIFF get them joined by line
        // breaks.
        for (const std::string& comment : metadata.comments)
            appendSegment(out, 0xFE, std::string(), reinterpret_cast<const unsigned char*>(comment.data()),
                          comment.size());
    } catch (const std::exception& error) {
        qWarning() << kCaller << "metadata left out of the JPEG:" << error.what();
        // Drops whatever was already appended to out and gives the input back.
        return jpeg;
    }
    out.insert(out.end(), jpeg.begin() + long(at), jpeg.end());
    return out;
}

std::vector<unsigned char> MetadataWriter::intoPng(const std::vector<unsigned char>& png,
                                                   const Zanther::PhotoMetadata& metadata)
{
    Exiv2Library::ready();
    // Starts as the input and is replaced only by steps that succeed, so one failure does not cost
    // the results of the others.
    std::vector<unsigned char> out = png;
    if (!metadata.iptc.empty() || !metadata.xmp.empty()) {
        try {
            const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(png.data(), long(png.size()));
            // The existing metadata is read first, so that writing replaces IPTC and XMP and keeps
            // the rest Exiv2 knows of.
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
        out = PngMetadataChunk::insert(out, "eXIf", SavedMetadata::exifBlock(metadata.exif));
    } catch (const std::exception& error) {
        qWarning() << kCaller << "EXIF left out of the PNG:" << error.what();
    }
    // MetadataReader turns an uncompressed text with this keyword back into a comment, though
    // several comments return as one.
    if (!metadata.comments.empty())
        out = PngMetadataChunk::insert(out, "iTXt", internationalText("Comment", joined(metadata.comments)));
    return out;
}

bool MetadataWriter::intoTiff(const QString& path, const Zanther::PhotoMetadata& metadata, QString& detail)
{
    if (metadata.exif.empty() && metadata.iptc.empty() && metadata.xmp.empty() && metadata.comments.empty())
        return true;
    Exiv2Library::ready();
    try {
        const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        // Copied tag by tag, not set as a whole: in a TIFF the same Exiv2 container holds the tags
        // that describe the image data, and replacing it would lose them.
        for (const Exiv2::Exifdatum& datum : metadata.exif)
            exif[datum.key()] = datum.value();
        // A TIFF's size is its own tags': the EXIF copies are not allowed there.
        for (const char* key : {"Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"}) {
            const auto copy = exif.findKey(Exiv2::ExifKey(key));
            if (copy != exif.end())
                exif.erase(copy);
        }
        const std::string comment = joined(metadata.comments);
        // A user comment the photo already has is kept. The charset prefix tells Exiv2 which
        // character code to store ahead of the text; one letter outside ASCII, as in "Grüße",
        // selects Unicode.
        if (!comment.empty() && exif.findKey(Exiv2::ExifKey("Exif.Photo.UserComment")) == exif.end())
            exif["Exif.Photo.UserComment"] = (isAscii(comment) ? "charset=Ascii " : "charset=Unicode ") + comment;
        image->setIptcData(metadata.iptc);
        image->setXmpData(metadata.xmp);
        image->writeMetadata();
    } catch (const std::exception& error) {
        detail = QString::fromUtf8(error.what());
        return false;
    }
    return true;
}

} // namespace detail
} // namespace Imagecore
