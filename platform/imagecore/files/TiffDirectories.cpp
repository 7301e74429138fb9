/*
 * Walks a TIFF's chain of directories once, in the constructor, and keeps their entries; values
 * are fetched from the device later, on request. Byte order and field width are settled from the
 * header first, because all later decoding depends on them. The device is held by reference, so it
 * must outlive the object, and reading moves its position.
 */
#include "TiffDirectories.h"

namespace Imagecore {
namespace detail {

namespace {

const int kMaxDirectories = 64;
const quint64 kMaxEntries = 4096;

} // namespace

TiffDirectories::TiffDirectories(QIODevice& file)
    : m_file(file)
{
    const QByteArray head = m_file.seek(0) ? m_file.peek(4) : QByteArray();
    if (!head.startsWith("II") && !head.startsWith("MM"))
        return;
    m_little = head.startsWith("II");
    m_big = read(2, 2) == 43;
    const int countBytes = m_big ? 8 : 2, entryBytes = m_big ? 20 : 12;
    quint64 directory = read(m_big ? 8 : 4, fieldBytes());
    // A link that cannot be read comes back as all ones, which fails the size test and ends the
    // walk; the cap on directories ends a chain that loops.
    for (int seen = 0; seen < kMaxDirectories && directory != 0 && directory < quint64(m_file.size()); ++seen) {
        const quint64 entries = read(directory, countBytes);
        if (entries > kMaxEntries)
            break;
        // The entries read at once; those past the file's end are left out.
        const quint64 first = directory + countBytes;
        const QByteArray block = m_file.seek(qint64(first)) ? m_file.read(qint64(entries * entryBytes)) : QByteArray();
        std::vector<Entry> found;
        for (quint64 e = 0; (e + 1) * entryBytes <= quint64(block.size()); ++e) {
            const int at = int(e * entryBytes);
            // In a classic file with a directory at 8, entries start at 10, so the first one's
            // value field is at 10 + 4 + 4 = 18.
            found.push_back({decoded(block, at, 2), decoded(block, at + 2, 2), decoded(block, at + 4, fieldBytes()),
                             qint64(first + e * entryBytes + 4 + fieldBytes())});
        }
        m_directories.push_back(std::move(found));
        directory = read(directory + countBytes + entries * entryBytes, fieldBytes());
    }
}

quint64 TiffDirectories::read(quint64 at, int bytes) const
{
    const QByteArray data = m_file.seek(qint64(at)) ? m_file.read(bytes) : QByteArray();
    return data.size() == bytes ? decoded(data, 0, bytes) : ~0ull;
}

std::vector<quint64> TiffDirectories::values(const Entry& entry) const
{
    const int bytes = entry.type == 3 ? 2 : entry.type == 4 ? 4 : entry.type == 16 ? 8 : 0;
    const quint64 size = quint64(m_file.size());
    // Dividing the size instead of multiplying the count keeps the product below from overflowing.
    if (bytes == 0 || entry.count > size / quint64(bytes))
        return {};
    const quint64 length = entry.count * quint64(bytes);
    // In a classic file two SHORTs take 4 bytes and sit in the field itself; three take 6, so the
    // field holds their offset.
    const quint64 at = length <= quint64(fieldBytes()) ? quint64(entry.fieldAt) : read(quint64(entry.fieldAt), fieldBytes());
    if (at > size || length > size - at || !m_file.seek(qint64(at)))
        return {};
    const QByteArray data = m_file.read(qint64(length));
    std::vector<quint64> found;
    for (int i = 0; (i + 1) * bytes <= data.size(); ++i)
        found.push_back(decoded(data, i * bytes, bytes));
    return found;
}

quint64 TiffDirectories::decoded(const QByteArray& data, int at, int bytes) const
{
    quint64 value = 0;
    // The bytes 01 02 give 0x0201 in little-endian order and 0x0102 in big-endian. The caller
    // makes sure that `at + bytes` lies within the data.
    for (int i = 0; i < bytes; ++i)
        value |= quint64(uchar(data[at + (m_little ? i : bytes - 1 - i)])) << (8 * i);
    return value;
}

QByteArray TiffDirectories::encoded(quint64 value, int bytes) const
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[m_little ? i : bytes - 1 - i] = char((value >> (8 * i)) & 0xFF);
    return out;
}

} // namespace detail
} // namespace Imagecore
