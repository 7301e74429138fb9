/*
 * Splices an EXIF block into an already encoded PNG as a complete eXIf chunk (length, type, data,
 * CRC) placed in front of the first IDAT, and copies the PNG's own bytes over as they stand.
 */
#include "PngExifChunk.h"

#include "PngInterlacer.h"

#include <QtEndian>
#include <algorithm>
#include <zlib.h>

namespace Imagecore {
namespace detail {

namespace {

void appendBigEndian(std::vector<unsigned char>& out, quint32 value)
{
    unsigned char bytes[4];
    qToBigEndian(value, bytes);
    out.insert(out.end(), bytes, bytes + 4);
}

} // namespace

std::vector<unsigned char> PngExifChunk::insert(const std::vector<unsigned char>& png,
                                                const std::vector<unsigned char>& exif)
{
    if (exif.empty())
        return png;
    const std::vector<PngInterlacer::Chunk> chunks = PngInterlacer::chunks(png);
    const auto data = std::find_if(chunks.begin(), chunks.end(), [](const PngInterlacer::Chunk& c) {
        return c.type == "IDAT";
    });
    if (data == chunks.end())
        return {};
    std::vector<unsigned char> chunk;
    appendBigEndian(chunk, quint32(exif.size()));
    const unsigned char type[] = {'e', 'X', 'I', 'f'};
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), exif.begin(), exif.end());
    // The length counts the data alone, while the CRC covers type and data but not the length
    // field, hence the 4 skipped bytes: a 10-byte block gives length 10 and a CRC over 14 bytes.
    appendBigEndian(chunk, quint32(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));

    std::vector<unsigned char> out(png.begin(), png.begin() + long(data->offset));
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + long(data->offset), png.end());
    return out;
}

} // namespace detail
} // namespace Imagecore
