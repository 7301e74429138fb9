#pragma once

// Colour profiles, and other PNG chunks, put into image files byte by byte,
// as a writer that checks nothing would put them (libpng refuses to write a
// damaged one). Users link zlib.
#include <QByteArray>
#include <QtEndian>
#include <zlib.h>

namespace zvtest {

// The byte offset of a tag's data in a profile, -1 when it has no such tag.
inline int profileTagData(const QByteArray& icc, const char* signature)
{
    const int tags = int(qFromBigEndian<quint32>(icc.constData() + 128));
    for (int t = 0; t < tags; ++t)
        if (icc.mid(132 + 12 * t, 4) == signature)
            return int(qFromBigEndian<quint32>(icc.constData() + 132 + 12 * t + 4));
    return -1;
}

// A JPEG with the profile in APP2 "ICC_PROFILE" segments of at most `chunk`
// bytes right after its start; `dropped` (1 the first) leaves one out.
inline QByteArray jpegWithProfile(const QByteArray& jpeg, const QByteArray& icc, int chunk = 65519, int dropped = 0)
{
    const int count = (icc.size() + chunk - 1) / chunk;
    QByteArray segments;
    for (int i = 0; i < count; ++i) {
        if (i + 1 == dropped)
            continue;
        const QByteArray part = icc.mid(i * chunk, chunk);
        QByteArray head("\xFF\xE2\0\0ICC_PROFILE\0\0\0", 18);
        qToBigEndian<quint16>(quint16(part.size() + 16), head.data() + 2);
        head[16] = char(i + 1);
        head[17] = char(count);
        segments += head + part;
    }
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// A PNG chunk of `type` holding `data`, with its length and checksum.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    const auto* typed = reinterpret_cast<const Bytef*>(chunk.constData() + 4);
    qToBigEndian<quint32>(quint32(crc32(0, typed, uInt(data.size() + 4))), crc.data());
    return chunk + crc;
}

// A PNG with `chunks` right after its header.
inline QByteArray pngWithChunks(const QByteArray& png, const QByteArray& chunks)
{
    const int afterHeader = 8 + 25;
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// A PNG with the profile in an iCCP chunk right after its header.
inline QByteArray pngWithProfile(const QByteArray& png, const QByteArray& icc)
{
    return pngWithChunks(png, pngChunk("iCCP", QByteArray("test\0\0", 6) + qCompress(icc).mid(4)));
}

} // namespace zvtest
