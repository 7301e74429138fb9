#pragma once

#include <QByteArray>
#include <QIODevice>

namespace Imagecore {
namespace detail {

// The segments of a JPEG's header, from its start to its first scan, walked
// as libjpeg walks them: bytes between segments that are not a marker are
// skipped up to the next 0xFF, and fill bytes (0xFF) before a marker; the
// markers without a length (TEM, RSTn) are passed over; a length below 2
// gives a segment without data. Only markers and
// lengths are read, a segment's data when it is asked for.
class JpegSegments
{
public:
    struct Segment
    {
        unsigned char marker;
        qint64 offset; // of the marker's 0xFF
        qint64 size;   // marker, length and data

        qint64 dataOffset() const { return offset + 4; }
        qint64 dataSize() const { return size - 4; }
    };

    // The walk of `file` from its start; it has no segment when the file
    // does not start a JPEG.
    explicit JpegSegments(QIODevice& file);

    // The next segment of the header; false at its end: the first scan, the
    // picture's end, or a header cut short or malformed.
    bool next(Segment& segment);
    // Where the header ended: the offset of the first scan's (or the
    // picture's end) marker; -1 while walking and when the header is cut
    // short or malformed.
    qint64 end() const { return m_end; }

    // The segment's data (after its length), read from the file.
    QByteArray data(const Segment& segment) const;

private:
    // The marker after m_at, skipping what libjpeg skips; false at the file's end.
    bool nextMarker(unsigned char& marker, qint64& offset);

    QIODevice& m_file;
    qint64 m_at = 2;
    qint64 m_end = -1;
    bool m_done = false;
};

} // namespace detail
} // namespace Imagecore
