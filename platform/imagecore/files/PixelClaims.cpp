#include "PixelClaims.h"

#include "JpegScans.h"
#include "JpegSegments.h"
#include "PixelBudget.h"
#include "PngChunks.h"
#include "RawBytesDevice.h"
#include "TiffDirectories.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCannotHold = "the file is damaged or incomplete";

// The most bytes one byte of deflate data inflates to.
const double kDeflateRatio = 1032;

double ceilDiv(double a, double b)
{
    return b > 0 ? std::ceil(a / b) : 0;
}

// The blocks of the component that has fewest: each scan codes each of
// them in a bit at least.
double fewestBlocks(const QByteArray& frame, double width, double height, int components)
{
    int hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        hMax = std::max(hMax, uchar(frame[7 + 3 * c]) >> 4);
        vMax = std::max(vMax, uchar(frame[7 + 3 * c]) & 15);
    }
    double blocks = -1;
    for (int c = 0; c < components; ++c) {
        const int h = std::max(1, uchar(frame[7 + 3 * c]) >> 4), v = std::max(1, uchar(frame[7 + 3 * c]) & 15);
        const double own = ceilDiv(ceilDiv(width * h, hMax), 8) * ceilDiv(ceilDiv(height * v, vMax), 8);
        blocks = blocks < 0 ? own : std::min(blocks, own);
    }
    return blocks;
}

bool jpegHeld(const FileBytes& bytes, QIODevice& file, std::string& failure)
{
    JpegSegments segments(file);
    for (JpegSegments::Segment s; segments.next(s);) {
        if (!JpegScans::isFrame(s.marker))
            continue;
        const QByteArray d = segments.data(s);
        if (d.size() < 6)
            return true; // the decoder says what is wrong
        const double height = qFromBigEndian<quint16>(d.constData() + 1);
        const double width = qFromBigEndian<quint16>(d.constData() + 3);
        const int components = uchar(d[5]);
        if (!PixelBudget::fits(qint64(width), qint64(height), failure))
            return false;
        // libjpeg pads a file that ends early, or lacks scans, with blank
        // blocks, after setting the whole frame aside.
        const JpegScans scans(bytes.bytes);
        if (!scans.reachesEnd() || !scans.coverFrame()) {
            failure = kCannotHold;
            return false;
        }
        const bool arithmetic = s.marker >= 0xC9;
        if (arithmetic || components == 0 || d.size() < 6 + 3 * components)
            return true;
        const double after = double(file.size() - (s.offset + s.size));
        if (fewestBlocks(d, width, height, components) / 8 <= after)
            return true;
        failure = kCannotHold;
        return false;
    }
    return true;
}

bool pngHeld(QIODevice& file, std::string& failure)
{
    static const int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    PngChunks chunks(file);
    double width = 0, height = 0, bits = 0, compressed = 0;
    bool ended = false;
    for (PngChunks::Chunk chunk; chunks.next(chunk);) {
        if (chunk.type == "IHDR" && chunk.length >= 10) {
            const QByteArray d = chunks.data(chunk);
            width = qFromBigEndian<quint32>(d.constData());
            height = qFromBigEndian<quint32>(d.constData() + 4);
            const int type = uchar(d[9]);
            bits = uchar(d[8]) * (type < 7 ? kChannels[type] : 0);
        } else if (chunk.type == "IDAT") {
            compressed += double(chunk.length);
        }
        ended = chunk.type == "IEND";
    }
    if (bits <= 0)
        return true;
    if (!PixelBudget::fits(qint64(width), qint64(height), failure))
        return false;
    // One that ends before IEND is cut short: its rows would be read into a
    // whole frame set aside before the data runs out.
    if (ended && width * height * bits / 8 <= (compressed + 1) * kDeflateRatio)
        return true;
    failure = kCannotHold;
    return false;
}

// How many bytes one byte of a TIFF compression's data decodes to at the
// most; 0 where nothing bounds it.
double tiffRatio(quint64 compression)
{
    switch (compression) {
    case 1: return 1;                                   // none
    case 32773: return 64;                              // PackBits: 2 bytes, 128 repeated
    case 5: return 1400;                                // LZW: strings of up to 4096 bytes, one code longer each
    case 8: case 32946: return kDeflateRatio;           // deflate
    case 6: case 7: return 1100;                        // JPEG: a bit per block of the largest MCU
    default: return 0;
    }
}

struct TiffImage
{
    double width = 0, height = 0, samples = 1, bits = 1, tileWidth = 0, tileHeight = 0;
    quint64 compression = 1;
};

TiffImage tiffImage(const TiffDirectories& tiff, const std::vector<TiffDirectories::Entry>& directory)
{
    TiffImage image;
    for (const TiffDirectories::Entry& entry : directory) {
        const int bytes = entry.type == 3 ? 2 : entry.type == 4 ? 4 : entry.type == 16 ? 8 : 0;
        if (bytes == 0 || entry.count == 0)
            continue;
        const quint64 at = entry.count * quint64(bytes) <= quint64(tiff.fieldBytes())
                               ? quint64(entry.fieldAt)
                               : tiff.read(quint64(entry.fieldAt), tiff.fieldBytes());
        const quint64 raw = tiff.read(at, bytes);
        const double value = double(raw);
        switch (entry.tag) {
        case 256: image.width = value; break;
        case 257: image.height = value; break;
        case 258: image.bits = value; break;
        case 259: image.compression = raw; break;
        case 277: image.samples = value; break;
        case 322: image.tileWidth = value; break;
        case 323: image.tileHeight = value; break;
        }
    }
    return image;
}

// Whether every strip or tile the directory gives lies within the file.
bool tiffDataWithin(const TiffDirectories& tiff, const std::vector<TiffDirectories::Entry>& directory,
                    quint64 fileSize)
{
    const auto find = [&](quint64 tag) {
        const auto found = std::find_if(directory.begin(), directory.end(),
                                        [&](const TiffDirectories::Entry& entry) { return entry.tag == tag; });
        return found == directory.end() ? std::vector<quint64>() : tiff.values(*found);
    };
    const bool tiled = std::any_of(directory.begin(), directory.end(),
                                   [](const TiffDirectories::Entry& entry) { return entry.tag == 324; });
    const std::vector<quint64> offsets = find(tiled ? 324 : 273), counts = find(tiled ? 325 : 279);
    for (size_t i = 0; i < std::min(offsets.size(), counts.size()); ++i) {
        if (offsets[i] > fileSize || counts[i] > fileSize - offsets[i])
            return false;
    }
    return true;
}

bool tiffHeld(QIODevice& file, std::string& failure)
{
    const TiffDirectories tiff(file);
    for (const auto& directory : tiff.directories()) {
        const TiffImage image = tiffImage(tiff, directory);
        if (image.width <= 0 || image.height <= 0)
            continue;
        const bool tiled = image.tileWidth > 0 && image.tileHeight > 0;
        // Edge tiles are whole; the last strip holds the rows left.
        const double gridWidth = tiled ? ceilDiv(image.width, image.tileWidth) * image.tileWidth : image.width;
        const double gridHeight = tiled ? ceilDiv(image.height, image.tileHeight) * image.tileHeight : image.height;
        if (!PixelBudget::fits(qint64(std::min(gridWidth, 1e12)), qint64(std::min(gridHeight, 1e12)), failure))
            return false;
        const double ratio = tiffRatio(image.compression);
        const double decoded = gridWidth * gridHeight * image.samples * image.bits / 8;
        if ((ratio > 0 && decoded > double(file.size()) * ratio)
            || !tiffDataWithin(tiff, directory, quint64(file.size()))) {
            failure = kCannotHold;
            return false;
        }
    }
    return true;
}

} // namespace

bool PixelClaims::held(const FileBytes& file, std::string& failure)
{
    RawBytesDevice device(file.bytes);
    const QByteArray head = device.peek(8);
    if (head.startsWith("\xFF\xD8"))
        return jpegHeld(file, device, failure);
    if (head == QByteArray("\x89PNG\r\n\x1A\n", 8))
        return pngHeld(device, failure);
    if (head.startsWith("II") || head.startsWith("MM"))
        return tiffHeld(device, failure);
    return true;
}

} // namespace detail
} // namespace Imagecore
