#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

namespace Imagecore {
namespace detail {

// The directories of a classic or big TIFF, walked from the header's first
// one along their links: at most 64 directories of at most 4096 entries, none
// that starts past the file's end. Only the entries are read; a value is read
// when asked for.
class TiffDirectories
{
public:
    struct Entry
    {
        quint64 tag;
        quint64 type;
        quint64 count;
        qint64 fieldAt; // the entry's value field: the value itself when it fits, else where it lies
    };

    // No directory when `file` is not a TIFF.
    explicit TiffDirectories(QIODevice& file);

    const std::vector<std::vector<Entry>>& directories() const { return m_directories; }
    // The bytes of the value field (4, or 8 in a big TIFF).
    int fieldBytes() const { return m_big ? 8 : 4; }

    // An unsigned number of `bytes` bytes at `at`, in the file's byte order;
    // all ones when it lies past the file's end.
    quint64 read(quint64 at, int bytes) const;
    // The values of an entry of SHORT, LONG or LONG8 numbers; none when they
    // lie past the file's end or are of another type.
    std::vector<quint64> values(const Entry& entry) const;
    // `value` as `bytes` bytes in the file's byte order.
    QByteArray encoded(quint64 value, int bytes) const;

private:
    quint64 decoded(const QByteArray& data, int at, int bytes) const;

    QIODevice& m_file;
    bool m_little = false;
    bool m_big = false;
    std::vector<std::vector<Entry>> m_directories;
};

} // namespace detail
} // namespace Imagecore
