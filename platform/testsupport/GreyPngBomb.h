#pragma once

#include <QString>

namespace zvtest {

// Writes an 8-bit grey PNG of width x height black pixels with complete image
// data: one deflate block of longest back-references, so the file holds about
// a thousandth of the pixel count (3.5 MB for 60000 x 60000) while a reader
// that decodes it fills width x height bytes.
bool writeGreyPngBomb(const QString& path, quint32 width, quint32 height);

} // namespace zvtest
