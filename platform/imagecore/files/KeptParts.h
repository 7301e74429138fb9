#pragma once

#include "PatchedFileView.h"

#include <QByteArray>
#include <functional>

namespace Imagecore {
namespace detail {

// A JPEG, PNG or TIFF with only some of its parts, so that each reader sees
// the parts it is for and no other. Offsets inside the parts kept stay
// valid: a JPEG's segments and a PNG's chunks hold none, and a TIFF's
// directories are rewritten in place.
class KeptParts
{
public:
    // A JPEG's segments, before its first scan and between its scans, for
    // which `keep` (marker, data after the length) holds; the scans' data and
    // the markers without a length stay, bytes between segments that are not
    // a marker are dropped (libjpeg skips them). Up to its end: a JPEG cut
    // short or malformed keeps the rest as it is. Not a JPEG: unchanged.
    using SegmentTest = std::function<bool(unsigned char marker, const QByteArray& data)>;
    static FileBytes jpeg(const FileBytes& file, const SegmentTest& keep);

    // A PNG's chunks whose type `keep` holds, up to IEND; where the walk ends
    // before a whole IEND, the rest as it is. Not a PNG: unchanged.
    using ChunkTest = std::function<bool(const QByteArray& type)>;
    static FileBytes png(const FileBytes& file, const ChunkTest& keep);

    // A TIFF whose directories (TiffDirectories) keep only the entries of the
    // tags `keep` holds, for directory `index`. Not a TIFF: unchanged.
    using TagTest = std::function<bool(int index, quint64 tag)>;
    static FileBytes tiff(const FileBytes& file, const TagTest& keep);
};

} // namespace detail
} // namespace Imagecore
