#pragma once

#include <cstdint>

namespace Imagecore {
namespace detail {

// The work a read has done so far in this process (bytes the decoder
// consumed, rows decoded, pixels converted), in no unit: a reader that
// reports it unchanged for long is stuck (ReaderWatch).
class ReadProgress
{
public:
    static void advance();
    static std::uint64_t count();
};

} // namespace detail
} // namespace Imagecore
