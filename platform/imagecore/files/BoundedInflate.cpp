/*
 * Hands zlib the whole input at once and gathers its output a 16 KB buffer at a time, until the
 * stream ends, fails or outgrows the bound.
 */
#include "BoundedInflate.h"

#include <zlib.h>

namespace Imagecore {
namespace detail {

bool BoundedInflate::inflate(const QByteArray& compressed, qint64 maximum, QByteArray& out)
{
    out.clear();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    int status = Z_OK;
    // A size equal to the maximum goes on, since the stream's end may still have to be read. The
    // bound is tested between buffers: with a maximum of 100, a 300-byte result is appended whole,
    // then refused and cleared.
    while (status == Z_OK && out.size() <= maximum) {
        char buffer[16384];
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status == Z_OK || status == Z_STREAM_END)
            out.append(buffer, int(sizeof buffer - stream.avail_out));
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR; // the stream is cut short
    }
    inflateEnd(&stream);
    const bool whole = status == Z_STREAM_END && out.size() <= maximum;
    if (!whole)
        out.clear();
    return whole;
}

} // namespace detail
} // namespace Imagecore
