#include "GreyPngBomb.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <zlib.h>

namespace zvtest {

namespace {

// Bits of a deflate stream, least significant first.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1u);
    }
    // A Huffman code: its bits from the most significant down.
    void code(quint32 value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((value >> i) & 1u);
    }
    void zeros(qint64 count)
    {
        for (; count > 0 && m_used != 0; --count)
            bit(0);
        m_bytes.append(int(count / 8), '\0');
        bits(0, int(count % 8));
    }
    QByteArray finished()
    {
        if (m_used != 0)
            m_bytes.append(char(m_last));
        m_used = 0;
        return m_bytes;
    }

private:
    void bit(quint32 b)
    {
        m_last |= b << m_used;
        if (++m_used == 8) {
            m_bytes.append(char(m_last));
            m_last = 0;
            m_used = 0;
        }
    }

    QByteArray m_bytes;
    quint32 m_last = 0;
    int m_used = 0;
};

// A zlib stream of `count` zero bytes. Its one dynamic block has three
// literal/length codes (literal 0 "10", end "11", length 258 "0") and one
// distance code (distance 1 "0"): a literal zero, then copies of 258.
QByteArray zeroStream(qint64 count)
{
    BitWriter out;
    out.bits(1, 1); // last block
    out.bits(2, 2); // dynamic codes
    out.bits(286 - 257, 5);
    out.bits(1 - 1, 5);
    // Lengths of the code-length codes in their fixed order (16, 17, 18, 0,
    // 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1): 18 "0", 1 "10", 2 "11".
    const int order[] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
    out.bits(sizeof(order) / sizeof(order[0]) - 4, 4);
    for (const int length : order)
        out.bits(quint32(length), 3);
    const auto zeroRun = [&](int run) {
        out.code(0, 1);
        out.bits(quint32(run - 11), 7);
    };
    out.code(3, 2); // literal 0: 2
    zeroRun(138);
    zeroRun(117);   // 1 .. 255: 0
    out.code(3, 2); // end: 2
    zeroRun(28);    // 257 .. 284: 0
    out.code(2, 2); // length 258: 1
    out.code(2, 2); // distance 1: 1

    out.code(2, 2);
    const qint64 copies = (count - 1) / 258;
    out.zeros(2 * copies);
    for (qint64 rest = (count - 1) % 258; rest > 0; --rest)
        out.code(2, 2);
    out.code(3, 2);

    // A zero byte adds nothing to the first Adler-32 sum and 1 to the second.
    const quint32 adler = quint32(count % 65521) << 16 | 1u;
    QByteArray stream("\x78\x01", 2);
    stream += out.finished();
    char tail[4];
    qToBigEndian(adler, tail);
    return stream + QByteArray(tail, 4);
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    char length[4], crc[4];
    qToBigEndian(quint32(data.size()), length);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))), crc);
    return QByteArray(length, 4) + typed + QByteArray(crc, 4);
}

} // namespace

bool writeGreyPngBomb(const QString& path, quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits per sample; grey, deflate, no filter method, no interlace
    // Each row: filter byte "none" and its samples, all zero.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + chunk("IDAT", zeroStream(qint64(height) * (qint64(width) + 1))) + chunk("IEND", {});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush();
}

} // namespace zvtest
