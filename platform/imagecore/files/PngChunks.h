#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>
#include <vector>

namespace Imagecore {
namespace detail {

// The chunks of a PNG, from its signature to IEND, each taken at the length
// its header gives: only the headers are read, the walk seeks past the data,
// which is read when asked for. A chunk that runs past the file's end, or
// whose length is beyond the format's, ends the walk.
class PngChunks
{
public:
    struct Chunk
    {
        QByteArray type;
        qint64 offset; // of the length field
        qint64 length; // of the data

        qint64 dataOffset() const { return offset + 8; }
        qint64 size() const { return length + 12; } // length, type, data and checksum
    };

    // The walk of `file` from its start; it has no chunk when the file is not a PNG.
    explicit PngChunks(QIODevice& file);

    // The next chunk; false after IEND, and at a chunk cut short.
    bool next(Chunk& chunk);
    // The chunks not walked yet up to IEND, empty when the walk does not reach a whole IEND.
    std::vector<Chunk> toEnd();

    // The chunk's data, read from the file.
    QByteArray data(const Chunk& chunk) const;

    // The chunk the walk ended at because it runs past the file's end, at
    // the length its header gives; none before the walk has met one.
    const std::optional<Chunk>& cutShort() const { return m_cutShort; }

private:
    QIODevice& m_file;
    qint64 m_at = 8;
    bool m_done = false;
    bool m_ended = false; // at a whole IEND
    std::optional<Chunk> m_cutShort;
};

} // namespace detail
} // namespace Imagecore
