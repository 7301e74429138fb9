/*
 * Tells a PNG from a TIFF by the first bytes, then gives patches that lower a claimed size to what
 * the file bears out. For a PNG the chunks are walked to the one cut short; for a TIFF two tags
 * are compared in each directory. The file is only read: a patch is an offset with its replacement
 * bytes.
 */
#include "ReadBounds.h"

#include "PngChunks.h"
#include "TiffDirectories.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

using Patch = PatchedFileView::Patch;

const quint64 kImageLength = 257;
const quint64 kRowsPerStrip = 278;
const quint64 kShort = 3, kLong = 4;

std::vector<Patch> pngCutChunk(QIODevice& file)
{
    PngChunks chunks(file);
    chunks.toEnd(); // walked for where it ends
    const std::optional<PngChunks::Chunk>& cut = chunks.cutShort();
    // Bit 0x20 makes the type's first letter lower case, which marks an ancillary chunk: eXIf
    // passes, IDAT does not.
    const bool ancillary = cut && !cut->type.isEmpty() && (cut->type[0] & 0x20);
    if (!ancillary)
        return {};
    QByteArray length(4, '\0');
    // In a file of 1000 bytes with the data starting at 900, the length becomes 96 and the last
    // four bytes are read as the checksum. With fewer than four bytes left it is 0, not negative.
    qToBigEndian(quint32(std::max<qint64>(0, file.size() - cut->dataOffset() - 4)), length.data());
    return {{cut->offset, length}};
}

// A single SHORT or LONG value, held in the entry itself.
bool singleNumber(const TiffDirectories::Entry& entry)
{
    return entry.count == 1 && (entry.type == kShort || entry.type == kLong);
}

std::vector<Patch> tiffRowsPerStrip(QIODevice& file)
{
    const TiffDirectories tiff(file);
    std::vector<Patch> patches;
    for (const auto& directory : tiff.directories()) {
        const auto find = [&](quint64 tag) {
            return std::find_if(directory.begin(), directory.end(), [&](const TiffDirectories::Entry& entry) {
                return entry.tag == tag && singleNumber(entry);
            });
        };
        const auto length = find(kImageLength), rows = find(kRowsPerStrip);
        if (length == directory.end() || rows == directory.end())
            continue;
        // The new value is written at the width of the one it replaces, and fits because it is
        // smaller.
        const int bytes = rows->type == kShort ? 2 : 4;
        const quint64 imageLength = tiff.read(length->fieldAt, length->type == kShort ? 2 : 4);
        // An ImageLength of 0 gives no patch, so RowsPerStrip is not turned into 0.
        if (tiff.read(rows->fieldAt, bytes) > imageLength && imageLength > 0)
            patches.push_back({rows->fieldAt, tiff.encoded(imageLength, bytes)});
    }
    return patches;
}

} // namespace

std::vector<Patch> ReadBounds::patches(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? patches(file) : std::vector<Patch>();
}

std::vector<Patch> ReadBounds::patches(QIODevice& file)
{
    // Peeking leaves the device at its start for the walk that follows.
    const QByteArray head = file.seek(0) ? file.peek(8) : QByteArray();
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return pngCutChunk(file);
    if (head.startsWith("II") || head.startsWith("MM"))
        return tiffRowsPerStrip(file);
    return {};
}

} // namespace detail
} // namespace Imagecore
