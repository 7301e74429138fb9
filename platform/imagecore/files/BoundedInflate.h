#pragma once

#include <QByteArray>

namespace Imagecore {
namespace detail {

// A zlib stream from a file inflated no further than a bound, so that a
// small stream that inflates without end costs no more than the bound.
class BoundedInflate
{
public:
    // Whether `compressed` is a whole zlib stream of at most `maximum`
    // bytes inflated; `out` holds them then, and is empty otherwise.
    static bool inflate(const QByteArray& compressed, qint64 maximum, QByteArray& out);
};

} // namespace detail
} // namespace Imagecore
