/*
 * Walks a PNG chunk by chunk, with m_at as the offset of the next header and m_done as the state
 * that stops the walk for good.
 */
#include "PngChunks.h"

#include <QtEndian>

namespace Imagecore {
namespace detail {

namespace {

const qint64 kMaxLength = 0x7FFFFFFF;

} // namespace

PngChunks::PngChunks(QIODevice& file)
    : m_file(file)
{
    m_done = !m_file.seek(0) || m_file.read(8) != QByteArray("\x89PNG\r\n\x1A\n", 8);
}

bool PngChunks::next(Chunk& chunk)
{
    if (m_done)
        return false;
    // Seeks on each step, so calls to data() in between do not disturb the walk.
    const QByteArray head = m_file.seek(m_at) ? m_file.read(8) : QByteArray();
    const qint64 length = head.size() == 8 ? qint64(qFromBigEndian<quint32>(head.constData())) : -1;
    // A header too short to read counts as length -1 and ends the walk without setting m_cutShort;
    // a length too large sets it.
    m_done = length < 0 || length > kMaxLength || m_at + 12 + length > m_file.size();
    if (m_done && length >= 0)
        m_cutShort = Chunk{head.mid(4), m_at, length};
    if (m_done)
        return false;
    chunk = {head.mid(4), m_at, length};
    m_at += chunk.size();
    m_ended = m_done = chunk.type == "IEND";
    return true;
}

std::vector<PngChunks::Chunk> PngChunks::toEnd()
{
    std::vector<Chunk> chunks;
    for (Chunk chunk; next(chunk);)
        chunks.push_back(chunk);
    return m_ended ? chunks : std::vector<Chunk>();
}

QByteArray PngChunks::data(const Chunk& chunk) const
{
    return m_file.seek(chunk.dataOffset()) ? m_file.read(chunk.length) : QByteArray();
}

} // namespace detail
} // namespace Imagecore
