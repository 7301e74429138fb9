#include "EmbeddedProfileCheck.h"

#include "BoundedInflate.h"
#include "JpegSegments.h"
#include "LcmsHandles.h"
#include "PngChunks.h"
#include "TiffDirectories.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <map>
#include <zlib.h>

namespace Imagecore {
namespace detail {

namespace {

using Patch = PatchedFileView::Patch;

// A profile larger than this is left out as a damaged one is: libpng takes
// none larger, and none is inflated or read beyond it.
const quint64 kMaxProfile = 8000000;

// One profile as the file holds it, and the patches that hide it. A profile
// whose pieces do not make a whole (empty bytes) is damaged.
struct Embedded
{
    QByteArray icc;
    std::vector<Patch> hide;
};

quint64 be32(const QByteArray& bytes, quint64 at)
{
    return at + 4 <= quint64(bytes.size()) ? qFromBigEndian<quint32>(bytes.constData() + at) : ~0ull >> 1;
}

QByteArray readAt(QIODevice& file, qint64 at, qint64 bytes)
{
    return file.seek(at) ? file.read(bytes) : QByteArray();
}

// A multi-localized Unicode text ('mluc'): its records inside the tag.
bool mlucIsSound(const QByteArray& icc, quint64 tag, quint64 size)
{
    const quint64 records = be32(icc, tag + 8), recordSize = be32(icc, tag + 12);
    if (recordSize < 12 || records > size || 16 + records * recordSize > size)
        return false;
    for (quint64 r = 0; r < records; ++r) {
        const quint64 at = tag + 16 + r * recordSize;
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
    return 12 + ascii + 8 + 2 * be32(icc, tag + 12 + ascii + 4) <= size;
}

// A lookup table ('mft1', 'mft2'): its tables and its grid of grid^inputs
// points inside the tag, which LittleCMS sets aside before reading them.
bool lutIsSound(const QByteArray& icc, quint64 tag, quint64 size, bool sixteen)
{
    if (size < (sixteen ? 52u : 48u))
        return false;
    const double inputs = uchar(icc[int(tag + 8)]), outputs = uchar(icc[int(tag + 9)]);
    const double grid = uchar(icc[int(tag + 10)]);
    const double entryBytes = sixteen ? 2 : 1;
    const double inEntries = sixteen ? qFromBigEndian<quint16>(icc.constData() + tag + 48) : 256;
    const double outEntries = sixteen ? qFromBigEndian<quint16>(icc.constData() + tag + 50) : 256;
    const double tables = (inputs * inEntries + std::pow(grid, inputs) * outputs + outputs * outEntries) * entryBytes;
    return (sixteen ? 52 : 48) + tables <= double(size);
}

// A multi-process table ('mAB ', 'mBA '): its grid of points, each of its
// inputs' own count, inside the tag.
bool clutIsSound(const QByteArray& icc, quint64 tag, quint64 size)
{
    const quint64 inputs = uchar(icc[int(tag + 8)]), outputs = uchar(icc[int(tag + 9)]);
    const quint64 clut = be32(icc, tag + 24);
    if (clut == 0)
        return true;
    if (inputs > 16 || clut + 20 > size)
        return false;
    double points = 1;
    for (quint64 i = 0; i < inputs; ++i)
        points *= uchar(icc[int(tag + clut + i)]);
    const double precision = uchar(icc[int(tag + clut + 16)]);
    return points * double(outputs) * precision <= double(size - clut - 20);
}

void recordError(cmsContext context, cmsUInt32Number code, const char*)
{
    *static_cast<cmsUInt32Number*>(cmsGetContextUserData(context)) = code;
}

// Whether LittleCMS reads one tag's bytes, under each signature the table
// gives them, from a profile of the header and those bytes alone, so that no
// count the tag declares can reach past its own bytes. The signatures share
// the bytes as they do in the whole profile, where LittleCMS reads the bytes
// once for the signatures it takes as one. A tag LittleCMS does not know, or
// of a type it does not read, passes.
bool tagReads(const QByteArray& icc, const std::vector<quint32>& signatures, quint64 offset, quint64 size)
{
    const quint32 dataAt = quint32(128 + 4 + 12 * signatures.size());
    QByteArray alone = icc.left(128) + QByteArray(int(dataAt - 128), '\0') + icc.mid(int(offset), int(size));
    qToBigEndian<quint32>(quint32(alone.size()), alone.data());
    qToBigEndian<quint32>(quint32(signatures.size()), alone.data() + 128);
    for (size_t s = 0; s < signatures.size(); ++s) {
        char* entry = alone.data() + 132 + 12 * s;
        qToBigEndian<quint32>(signatures[s], entry);
        qToBigEndian<quint32>(dataAt, entry + 4);
        qToBigEndian<quint32>(quint32(size), entry + 8);
    }
    cmsUInt32Number error = 0;
    const cmsContext context = cmsCreateContext(nullptr, &error);
    cmsSetLogErrorHandlerTHR(context, recordError);
    bool reads = false;
    {
        const ProfilePtr profile(cmsOpenProfileFromMemTHR(context, alone.constData(), cmsUInt32Number(alone.size())));
        reads = bool(profile);
        for (size_t s = 0; reads && s < signatures.size(); ++s) {
            error = 0;
            reads = cmsReadTag(profile.get(), cmsTagSignature(signatures[s])) || error == 0
                    || error == cmsERROR_UNKNOWN_EXTENSION;
        }
    }
    cmsDeleteContext(context);
    return reads;
}

// The profile of a JPEG's APP2 "ICC_PROFILE" segments before its first scan
// (a multi-picture file holds more pictures after the first one's end),
// joined in the order of their sequence numbers; numbers missing, repeated
// or disagreeing on the count make it damaged.
std::vector<Embedded> jpegProfiles(QIODevice& file)
{
    const QByteArray name("ICC_PROFILE\0", 12);
    Embedded found;
    std::map<int, QByteArray> chunks;
    int count = -1;
    bool consistent = true;
    JpegSegments segments(file);
    for (JpegSegments::Segment segment; segments.next(segment);) {
        if (segment.marker != 0xE2 || segment.dataSize() < name.size() || readAt(file, segment.dataOffset(), 12) != name)
            continue;
        const QByteArray data = segments.data(segment);
        const int sequence = data.size() > 13 ? uchar(data[12]) : 0;
        const int total = data.size() > 13 ? uchar(data[13]) : 0;
        consistent = consistent && (count < 0 || count == total) && !chunks.count(sequence);
        count = total;
        chunks[sequence] = data.mid(14);
        found.hide.push_back({segment.dataOffset(), QByteArray(name.size(), '\0')});
    }
    if (chunks.empty())
        return {};
    consistent = consistent && int(chunks.size()) == count && chunks.begin()->first == 1;
    for (const auto& chunk : chunks)
        found.icc += consistent ? chunk.second : QByteArray();
    return {found};
}

// The profile of a PNG's first iCCP chunk before its pixels, decompressed
// (libpng takes no other); one beyond the largest profile is damaged. Its
// hiding renames the chunk to a private one, which readers skip, with the
// checksum of the new name (a chunk beyond the largest profile is not read:
// it keeps its checksum, and readers skip it for that too).
std::vector<Embedded> pngProfiles(QIODevice& file)
{
    PngChunks chunks(file);
    for (PngChunks::Chunk chunk; chunks.next(chunk);) {
        if (chunk.type == "IDAT")
            return {};
        if (chunk.type != "iCCP")
            continue;
        const QByteArray data = quint64(chunk.length) <= kMaxProfile ? chunks.data(chunk) : QByteArray();
        const QByteArray hidden("icCp");
        quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(hidden.constData()), 4));
        crc = quint32(crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        QByteArray checksum(4, '\0');
        qToBigEndian(crc, checksum.data());
        const int nameEnd = data.indexOf('\0');
        QByteArray icc;
        if (nameEnd < 0 || !BoundedInflate::inflate(data.mid(nameEnd + 2), kMaxProfile, icc))
            icc.clear();
        const qint64 checksumAt = chunk.dataOffset() + chunk.length;
        return {Embedded{icc, {{chunk.offset + 4, hidden}, {checksumAt, data.isEmpty() ? QByteArray() : checksum}}}};
    }
    return {};
}

// The ICC profile tag (34675) of every directory of a classic or big TIFF,
// read where the directories point (a TIFF may be as large as its pixels).
// Its hiding gives the entry the number of a private tag next to it, which
// keeps the directory in order.
std::vector<Embedded> tiffProfiles(QIODevice& file)
{
    const TiffDirectories tiff(file);
    const QByteArray privateTag = tiff.encoded(34674, 2);
    std::vector<Embedded> profiles;
    // Each profile read once, however many entries point at it; the
    // profiles so read hold no more bytes than the file.
    std::map<std::pair<quint64, quint64>, size_t> readAlready;
    quint64 bytesRead = 0;
    for (const auto& directory : tiff.directories()) {
        for (const TiffDirectories::Entry& entry : directory) {
            if (entry.tag != 34675)
                continue;
            const quint64 count = entry.count;
            const quint64 valueAt = count <= quint64(tiff.fieldBytes()) ? quint64(entry.fieldAt)
                                                                         : tiff.read(entry.fieldAt, tiff.fieldBytes());
            const Patch hiding{entry.fieldAt - 4 - tiff.fieldBytes(), privateTag};
            const auto known = readAlready.find({valueAt, count});
            if (known != readAlready.end()) {
                profiles[known->second].hide.push_back(hiding);
                continue;
            }
            const bool inFile = count <= kMaxProfile && valueAt + count <= quint64(file.size());
            bytesRead += inFile ? count : 0;
            readAlready[{valueAt, count}] = profiles.size();
            profiles.push_back({inFile && bytesRead <= quint64(file.size()) ? readAt(file, qint64(valueAt), qint64(count))
                                                                             : QByteArray(),
                                {hiding}});
        }
    }
    return profiles;
}

} // namespace

EmbeddedProfileCheck::EmbeddedProfileCheck(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::ReadOnly)) // else the reader says why it cannot open it
        *this = EmbeddedProfileCheck(file);
}

EmbeddedProfileCheck::EmbeddedProfileCheck(QIODevice& file)
{
    const QByteArray head = file.seek(0) ? file.peek(8) : QByteArray();
    std::vector<Embedded> profiles;
    if (head.startsWith("\xFF\xD8"))
        profiles = jpegProfiles(file);
    else if (head.startsWith("\x89PNG\r\n\x1A\n"))
        profiles = pngProfiles(file);
    else if (head.startsWith("II") || head.startsWith("MM"))
        profiles = tiffProfiles(file);
    for (const Embedded& profile : profiles)
        if (!isSound(profile.icc))
            m_hiding.insert(m_hiding.end(), profile.hide.begin(), profile.hide.end());
}

bool EmbeddedProfileCheck::isSound(const QByteArray& icc)
{
    if (quint64(icc.size()) < 132 || quint64(icc.size()) > kMaxProfile)
        return false;
    const quint64 size = be32(icc, 0);
    const quint64 tags = be32(icc, 128);
    if (size > quint64(icc.size()) || 132 + tags * 12 > size)
        return false;
    const ProfilePtr whole(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(size)));
    if (!whole)
        return false;
    // Each tag once, however many entries of the table share its bytes; the
    // tags so counted hold no more bytes than the profile.
    std::map<std::pair<quint64, quint64>, std::vector<quint32>> signaturesOf;
    quint64 tagBytes = 0;
    for (quint64 t = 0; t < tags; ++t) {
        const quint64 entry = 132 + t * 12;
        const quint64 tag = be32(icc, entry + 4), tagSize = be32(icc, entry + 8);
        if (tag + tagSize > size || tagSize < 8)
            return false;
        std::vector<quint32>& signatures = signaturesOf[{tag, tagSize}];
        signatures.push_back(quint32(be32(icc, entry)));
        if (signatures.size() > 1)
            continue;
        tagBytes += tagSize;
        const QByteArray type = icc.mid(int(tag), 4);
        if (tagBytes > size || (type == "mluc" && !mlucIsSound(icc, tag, tagSize))
            || (type == "desc" && !descIsSound(icc, tag, tagSize))
            || ((type == "mft1" || type == "mft2") && !lutIsSound(icc, tag, tagSize, type == "mft2"))
            || ((type == "mAB " || type == "mBA ") && (tagSize < 32 || !clutIsSound(icc, tag, tagSize))))
            return false;
    }
    for (const auto& shared : signaturesOf)
        if (!tagReads(icc, shared.second, shared.first.first, shared.first.second))
            return false;
    return true;
}

} // namespace detail
} // namespace Imagecore
