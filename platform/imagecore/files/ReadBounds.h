#pragma once

#include "PatchedFileView.h"

#include <QIODevice>
#include <string>
#include <vector>

namespace Imagecore {
namespace detail {

// What a file claims beyond what it holds, which the readers would allocate
// before they find the file shorter, shown to them at what the file holds:
// - a PNG's ancillary chunk cut short by the file's end, which libpng
//   allocates at its claimed length (up to 2 GB): its length becomes the
//   data the file holds after its header less a checksum's four bytes, so
//   the chunk fails its checksum and the read ends at the file's end, as it
//   would have;
// - a TIFF's RowsPerStrip beyond its ImageLength, which OpenImageIO rounds
//   its read buffer up to (8192 rows of a 1-row image): it becomes the
//   ImageLength, which is what it means.
class ReadBounds
{
public:
    // The changes; none for a file that claims nothing beyond itself.
    static std::vector<PatchedFileView::Patch> patches(const std::string& path);
    static std::vector<PatchedFileView::Patch> patches(QIODevice& file);
};

} // namespace detail
} // namespace Imagecore
