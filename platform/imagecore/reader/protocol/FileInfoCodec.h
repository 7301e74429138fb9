#pragma once

#include "FileInfo.h"

#include <QByteArray>

namespace Imagecore {
namespace detail {

// A FileInfo as bytes, for the reader process to hand back what it learnt of
// a file: the spec with every attribute, path, format, profile and the
// metadata datum by datum (with the XMP namespaces they use), so the other
// side rebuilds it as the reader had it.
class FileInfoCodec
{
public:
    static QByteArray encode(const Zanther::FileInfo& info);
    // False, `info` untouched, for bytes that do not hold a whole record.
    static bool decode(const QByteArray& bytes, Zanther::FileInfo& info);
};

} // namespace detail
} // namespace Imagecore
