#pragma once
// A PNG that ends inside a chunk whose header claims 2 GB.
#include <QByteArray>
#include <QtEndian>

namespace zvtest {

// `png` up to its first chunk after the header, then a chunk of `type` whose
// header claims 2 GB, followed by only 100 bytes.
inline QByteArray pngWithChunkCutShort(const QByteArray& png, const char* type)
{
    QByteArray head(4, '\0');
    qToBigEndian<quint32>(0x7FFFFFF0u, head.data());
    return png.left(8 + 25) + head + type + QByteArray(100, 'x');
}

} // namespace zvtest
