/*
 * Builds one chunk by hand (length, type, data, checksum) and splices it in just before the first
 * IDAT, with the other bytes of the file copied unchanged.
 */
#include "PngMetadataChunk.h"

#include "PngChunks.h"
#include "RawBytesDevice.h"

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

std::vector<unsigned char> PngMetadataChunk::insert(const std::vector<unsigned char>& png, const std::string& type,
                                                    const std::vector<unsigned char>& data)
{
    // The type field is exactly four bytes wide: another size would shift everything after it, so
    // the file is given back as it came.
    if (data.empty() || type.size() != 4)
        return png;
    RawBytesDevice device(png);
    const std::vector<PngChunks::Chunk> chunks = PngChunks(device).toEnd();
    const auto image = std::find_if(chunks.begin(), chunks.end(), [](const PngChunks::Chunk& c) {
        return c.type == "IDAT";
    });
    if (image == chunks.end())
        return {};
    std::vector<unsigned char> chunk;
    appendBigEndian(chunk, quint32(data.size()));
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence the skip of four: with
    // 10 bytes of data the chunk is 18 bytes long here, and 14 of them are summed.
    appendBigEndian(chunk, quint32(crc32(0, chunk.data() + 4, uInt(chunk.size() - 4))));

    std::vector<unsigned char> out(png.begin(), png.begin() + long(image->offset));
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + long(image->offset), png.end());
    return out;
}

} // namespace detail
} // namespace Imagecore
