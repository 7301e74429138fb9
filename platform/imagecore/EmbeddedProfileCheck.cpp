/*
 * Checks that the ICC profiles embedded in a JPEG, PNG or TIFF are structurally sound before they
 * are relied on. The file's first bytes choose an extractor, which returns the raw profiles, and
 * each one is then tested for tags and text records that reach past their bounds. An extractor
 * reports a profile it found but could not assemble as an empty array, which fails the size test.
 * A file in which no profile is found passes.
 */
#include "EmbeddedProfileCheck.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <vector>
#include <zlib.h>

namespace Imagecore {
namespace detail {

namespace {

// A profile larger than this is taken as damaged.
const quint64 kMaxProfile = 64ull << 20;

quint64 be32(const QByteArray& bytes, quint64 at)
{
    // Past the end the result is 2^63 - 1, larger than any size here, so the caller's bounds test
    // fails. Even two such values add up to 2^64 - 2 without wrapping.
    return at + 4 <= quint64(bytes.size()) ? qFromBigEndian<quint32>(bytes.constData() + at) : ~0ull >> 1;
}

// A multi-localized Unicode text ('mluc'): its records inside the tag.
bool mlucIsSound(const QByteArray& icc, quint64 tag, quint64 size)
{
    const quint64 records = be32(icc, tag + 8), recordSize = be32(icc, tag + 12);
    if (recordSize < 12 || records > size || 16 + records * recordSize > size)
        return false;
    for (quint64 r = 0; r < records; ++r) {
        const quint64 at = tag + 16 + r * recordSize;
        // A record holds its text's length at byte 4 and its offset, counted from the start of the
        // tag, at byte 8. In a 60-byte tag, offset 28 with length 40 ends at 68 and is refused.
        if (be32(icc, at + 8) + be32(icc, at + 4) > size)
            return false;
    }
    return true;
}

// A text description ('desc'): its ASCII and Unicode parts inside the tag.
bool descIsSound(const QByteArray& icc, quint64 tag, quint64 size)
{
    const quint64 ascii = be32(icc, tag + 8);
    if (12 + ascii > size)
        return false;
    if (12 + ascii + 8 > size)
        return true; // no Unicode part
    // The Unicode count is in characters of two bytes, hence the doubling. The 8 bytes before the
    // text are the language code and this count.
    return 12 + ascii + 8 + 2 * be32(icc, tag + 12 + ascii + 4) <= size;
}

// The profiles of a JPEG's APP2 "ICC_PROFILE" segments, joined in the order
// of their sequence numbers; a missing or repeated number gives a profile
// that is not sound.
std::vector<QByteArray> jpegProfiles(const QByteArray& file)
{
    // The length is given explicitly because the terminating NUL belongs to the identifier.
    const QByteArray name("ICC_PROFILE\0", 12);
    std::map<int, QByteArray> chunks;
    int count = 0;
    bool consistent = true;
    for (int at = file.indexOf(name); at >= 4; at = file.indexOf(name, at + 1)) {
        // The name may also turn up in other data, so the four bytes before it must be an APP2
        // marker, FF E2, and a segment length.
        if (uchar(file[at - 4]) != 0xFF || uchar(file[at - 3]) != 0xE2 || at + 14 > file.size())
            continue;
        const int length = qFromBigEndian<quint16>(file.constData() + at - 2);
        const int sequence = uchar(file[at + 12]);
        consistent = consistent && (count == 0 || count == uchar(file[at + 13])) && !chunks.count(sequence);
        count = uchar(file[at + 13]);
        // The segment length includes its own 2 bytes, the 12 of the name and the 2 of sequence
        // and count: a length of 1016 leaves 1000 bytes of profile.
        chunks[sequence] = file.mid(at + 14, std::max(0, length - 16));
    }
    if (chunks.empty())
        return {};
    QByteArray profile;
    for (const auto& chunk : chunks)
        profile += chunk.second;
    if (!consistent || int(chunks.size()) != count || chunks.begin()->first != 1)
        return {QByteArray()};
    return {profile};
}

QByteArray inflated(const QByteArray& compressed)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    // The size limit keeps a small compressed chunk from expanding without bound. Output can pass
    // it by less than one buffer, and isSound then refuses the profile for its size.
    while (status == Z_OK && quint64(out.size()) <= kMaxProfile) {
        char buffer[16384];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, int(sizeof buffer - stream.avail_out));
        // Room left in the buffer with no input remaining means the stream was cut short, so
        // another call could make no progress.
        if (status == Z_OK && stream.avail_out != 0 && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    return out;
}

// The profile of a PNG's iCCP chunk, decompressed; none when it does not
// decompress (libpng then keeps none either).
std::vector<QByteArray> pngProfiles(const QByteArray& file)
{
    // Chunks start after the 8-byte signature. Each takes 12 bytes besides its data: length, type
    // and checksum.
    quint64 at = 8;
    while (at + 12 <= quint64(file.size())) {
        const quint64 length = be32(file, at);
        const QByteArray type = file.mid(int(at + 4), 4);
        // A PNG's iCCP chunk must come before its image data, so the search can end at IDAT.
        if (type == "IDAT" || type == "IEND" || at + 12 + length > quint64(file.size()))
            break;
        if (type == "iCCP") {
            const QByteArray data = file.mid(int(at + 8), int(length));
            const int nameEnd = data.indexOf('\0');
            if (nameEnd < 0 || nameEnd + 2 > data.size())
                return {};
            // Skips the name's NUL and the compression method byte: with a 3-letter name the
            // compressed data starts at byte 5.
            const QByteArray profile = inflated(data.mid(nameEnd + 2));
            return profile.isEmpty() ? std::vector<QByteArray>() : std::vector<QByteArray>{profile};
        }
        at += 12 + length;
    }
    return {};
}

// The ICC profile tag (34675) of every directory of a classic or big TIFF,
// read where the directories point (a TIFF may be as large as its pixels).
std::vector<QByteArray> tiffProfiles(QFile& file)
{
    const QByteArray head = file.peek(4);
    const bool little = head.startsWith("II");
    auto read = [&](quint64 at, int bytes) -> quint64 {
        if (!file.seek(qint64(at)))
            return ~0ull;
        const QByteArray data = file.read(bytes);
        if (data.size() != bytes)
            return ~0ull;
        quint64 value = 0;
        // Assembles the lowest byte first in either byte order: big-endian 00 2B takes 2B at i = 0
        // and gives 43.
        for (int i = 0; i < bytes; ++i)
            value |= quint64(uchar(data[little ? i : bytes - 1 - i])) << (8 * i);
        return value;
    };
    const bool big = read(2, 2) == 43;
    const int offsetBytes = big ? 8 : 4, countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12;
    std::vector<QByteArray> profiles;
    quint64 directory = read(big ? 8 : 4, offsetBytes);
    // A failed read gives the largest 64-bit value, which ends the walk here as an offset beyond
    // the file. The cap of 64 also ends a chain of directories that loops back on itself.
    for (int seen = 0; seen < 64 && directory != 0 && directory < quint64(file.size()); ++seen) {
        const quint64 entries = read(directory, countBytes);
        if (entries > 4096)
            break;
        for (quint64 e = 0; e < entries; ++e) {
            const quint64 entry = directory + countBytes + e * entryBytes;
            if (read(entry, 2) != 34675)
                continue;
            const quint64 count = read(entry + 4, big ? 8 : 4);
            // A value that fits the offset field is stored in the entry itself; a longer one is
            // stored where that field points. The count is as wide as the offset, so the field
            // begins at byte 8 of a classic entry and byte 12 of a big one.
            const quint64 valueAt = count <= quint64(offsetBytes) ? entry + 4 + offsetBytes
                                                                 : read(entry + 4 + offsetBytes, offsetBytes);
            const bool inFile = count <= kMaxProfile && valueAt + count <= quint64(file.size()) && file.seek(qint64(valueAt));
            profiles.push_back(inFile ? file.read(qint64(count)) : QByteArray());
        }
        // The offset of the next directory follows the last entry; 0 ends the chain.
        directory = read(directory + countBytes + entries * entryBytes, offsetBytes);
    }
    return profiles;
}

} // namespace

bool EmbeddedProfileCheck::isSound(const QByteArray& icc)
{
    const quint64 size = quint64(icc.size());
    // 132 bytes are the 128-byte header and the tag count, the least a profile can have.
    if (size < 132 || size > kMaxProfile)
        return false;
    const quint64 tags = be32(icc, 128);
    // Once the whole table is known to fit, the reads in the loop stay inside the profile: 10 tags
    // need 132 + 120 = 252 bytes.
    if (132 + tags * 12 > size)
        return false;
    for (quint64 t = 0; t < tags; ++t) {
        const quint64 tag = be32(icc, 132 + t * 12 + 4), tagSize = be32(icc, 132 + t * 12 + 8);
        // Offset and size are 32-bit values added in 64 bits, so the sum cannot wrap. The 8 bytes
        // are the type signature and its reserved field.
        if (tag + tagSize > size || tagSize < 8)
            return false;
        const QByteArray type = icc.mid(int(tag), 4);
        if ((type == "mluc" && !mlucIsSound(icc, tag, tagSize)) || (type == "desc" && !descIsSound(icc, tag, tagSize)))
            return false;
    }
    return true;
}

bool EmbeddedProfileCheck::fileIsSound(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return true; // the reader says why it cannot open it
    // Peeking leaves the position at the start, so readAll below still returns the whole file.
    const QByteArray head = file.peek(8);
    std::vector<QByteArray> profiles;
    if (head.startsWith("\xFF\xD8"))
        profiles = jpegProfiles(file.readAll());
    else if (head.startsWith("\x89PNG\r\n\x1A\n"))
        profiles = pngProfiles(file.readAll());
    else if (head.startsWith("II") || head.startsWith("MM"))
        profiles = tiffProfiles(file);
    return std::all_of(profiles.begin(), profiles.end(), [](const QByteArray& icc) { return isSound(icc); });
}

} // namespace detail
} // namespace Imagecore
