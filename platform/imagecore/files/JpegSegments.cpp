#include "JpegSegments.h"

#include <QtEndian>
#include <algorithm>

namespace Imagecore {
namespace detail {

namespace {

const unsigned char kSOI = 0xD8;
const unsigned char kEOI = 0xD9;
const unsigned char kSOS = 0xDA;
const unsigned char kTEM = 0x01;

bool hasNoLength(unsigned char marker)
{
    return marker == kTEM || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

JpegSegments::JpegSegments(QIODevice& file)
    : m_file(file)
{
    m_done = !m_file.seek(0) || m_file.read(2) != QByteArray("\xFF\xD8", 2);
}

bool JpegSegments::nextMarker(unsigned char& marker, qint64& offset)
{
    if (!m_file.seek(m_at))
        return false;
    char c = 0;
    for (;;) {
        do { // stray bytes
            if (!m_file.getChar(&c))
                return false;
        } while (uchar(c) != 0xFF);
        do { // fill bytes
            if (!m_file.getChar(&c))
                return false;
        } while (uchar(c) == 0xFF);
        if (c != 0) // 0xFF 0x00 is data, not a marker
            break;
    }
    marker = uchar(c);
    offset = m_file.pos() - 2;
    return true;
}

bool JpegSegments::next(Segment& segment)
{
    while (!m_done) {
        unsigned char marker = 0;
        qint64 offset = 0;
        if (!nextMarker(marker, offset) || marker == kSOI)
            break;
        if (marker == kSOS || marker == kEOI) {
            m_end = offset;
            break;
        }
        if (hasNoLength(marker)) {
            m_at = offset + 2;
            continue;
        }
        const QByteArray length = m_file.read(2);
        if (length.size() < 2)
            break;
        // A length below its own two bytes is taken as libjpeg takes it: a
        // segment without data, the walk going on after the length.
        const qint64 size = std::max<qint64>(4, 2 + qint64(qFromBigEndian<quint16>(length.constData())));
        if (offset + size > m_file.size())
            break;
        segment = {marker, offset, size};
        m_at = offset + size;
        return true;
    }
    m_done = true;
    return false;
}

QByteArray JpegSegments::data(const Segment& segment) const
{
    return m_file.seek(segment.dataOffset()) ? m_file.read(segment.dataSize()) : QByteArray();
}

} // namespace detail
} // namespace Imagecore
