/*
 * Builds a filtered copy of a picture file, asking a callback about each part. The JPEG and PNG
 * filters append the byte ranges to keep to a new buffer, in file order, while the TIFF filter
 * starts from a full copy and compacts each directory inside it, so that absolute offsets still
 * point to the same bytes. Damaged JPEG and PNG input is not rejected: the part that cannot be
 * walked is copied as it stands.
 */
#include "KeptParts.h"

#include "JpegScans.h"
#include "PngChunks.h"
#include "RawBytesDevice.h"
#include "TiffDirectories.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

using Bytes = std::vector<unsigned char>;

// `to` may lie past the end and is cut to the size; `from` is not checked and must not exceed
// either.
void append(Bytes& out, const Bytes& in, size_t from, size_t to)
{
    out.insert(out.end(), in.begin() + long(from), in.begin() + long(std::min(to, in.size())));
}

} // namespace

FileBytes KeptParts::jpeg(const FileBytes& file, const SegmentTest& keep)
{
    const Bytes& in = file.bytes;
    if (in.size() < 2 || in[0] != 0xFF || in[1] != 0xD8)
        return file;
    FileBytes kept{{0xFF, 0xD8}};
    Bytes& out = kept.bytes;
    // The step runs after `continue` too, so each branch only has to leave `at` behind what it
    // handled; nextMarker() then skips stray and fill bytes, which is how they are dropped.
    for (size_t at = JpegScans::nextMarker(in, 2); at < in.size(); at = JpegScans::nextMarker(in, at)) {
        const unsigned char marker = in[at + 1];
        if (marker == JpegScans::kEOI) {
            append(out, in, at, at + 2);
            break;
        }
        if (JpegScans::hasNoLength(marker)) {
            append(out, in, at, at + 2);
            at += 2;
            continue;
        }
        if (at + 4 > in.size()) {
            append(out, in, at, in.size());
            break;
        }
        const size_t end = at + 2 + std::max<size_t>(2, size_t(in[at + 2]) << 8 | in[at + 3]);
        if (end > in.size()) {
            append(out, in, at, in.size());
            break;
        }
        if (marker == JpegScans::kSOS) {
            const size_t dataEnd = JpegScans::entropyEnd(in, end);
            append(out, in, at, dataEnd);
            at = dataEnd;
            continue;
        }
        // fromRawData() does not copy: the data handed to `keep` points into `file` and must not
        // be held beyond its lifetime.
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(in.data() + at + 4),
                                                        int(end - at - 4));
        if (keep(marker, data))
            append(out, in, at, end);
        at = end;
    }
    return kept;
}

FileBytes KeptParts::png(const FileBytes& file, const ChunkTest& keep)
{
    RawBytesDevice device(file.bytes);
    PngChunks chunks(device);
    FileBytes kept;
    Bytes& out = kept.bytes;
    size_t walked = 8;
    bool ended = false;
    for (PngChunks::Chunk chunk; chunks.next(chunk);) {
        // 8 is the length of the PNG signature, copied before the first chunk even if that chunk
        // is then refused. An empty `out` after the loop therefore means that the walk found no
        // chunk.
        if (walked == 8)
            append(out, file.bytes, 0, 8);
        if (keep(chunk.type))
            append(out, file.bytes, size_t(chunk.offset), size_t(chunk.offset + chunk.size()));
        walked = size_t(chunk.offset + chunk.size());
        ended = chunk.type == "IEND";
    }
    if (out.empty())
        return file;
    if (!ended)
        append(out, file.bytes, walked, file.bytes.size());
    return kept;
}

FileBytes KeptParts::tiff(const FileBytes& file, const TagTest& keep)
{
    RawBytesDevice device(file.bytes);
    const TiffDirectories tiff(device);
    FileBytes kept = file;
    Bytes& out = kept.bytes;
    const int field = tiff.fieldBytes();
    const int countBytes = field == 8 ? 8 : 2, entryBytes = field == 8 ? 20 : 12;
    const auto& directories = tiff.directories();
    for (size_t d = 0; d < directories.size(); ++d) {
        const auto& entries = directories[d];
        if (entries.empty())
            continue;
        // An entry is tag and type (4 bytes), a count and a value field, and fieldAt points to the
        // last. In a classic TIFF with fieldAt 18, the first entry starts at 10 and the
        // directory's count at 8.
        const quint64 first = quint64(entries.front().fieldAt) - 4 - quint64(field);
        const quint64 start = first - quint64(countBytes);
        const quint64 declared = tiff.read(start, countBytes);
        // The link to the next directory follows the declared entries, so it is located by the
        // stored count, not by entries.size().
        const quint64 next = tiff.read(first + declared * quint64(entryBytes), field);
        quint64 to = first;
        quint64 count = 0;
        for (const TiffDirectories::Entry& entry : entries) {
            if (!keep(int(d), entry.tag))
                continue;
            const quint64 from = quint64(entry.fieldAt) - 4 - quint64(field);
            // Reads from `file` and writes to `out`, so moving entries forward never overwrites
            // one still to be copied.
            std::copy_n(file.bytes.begin() + long(from), entryBytes, out.begin() + long(to));
            to += quint64(entryBytes);
            ++count;
        }
        const QByteArray countField = tiff.encoded(count, countBytes);
        std::copy(countField.begin(), countField.end(), out.begin() + long(start));
        const QByteArray link = tiff.encoded(next, field);
        // The link has to follow the last kept entry directly. With 3 classic entries from offset
        // 10 it was at 46; keeping 2 moves it to 34. It is written only if it fits in the file.
        if (to + quint64(field) <= out.size())
            std::copy(link.begin(), link.end(), out.begin() + long(to));
    }
    return kept;
}

} // namespace detail
} // namespace Imagecore
