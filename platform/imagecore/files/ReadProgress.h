#pragma once

#include <chrono>
#include <cstdint>

namespace Imagecore {
namespace detail {

// The work a read has done so far in this process (bytes the decoder
// consumed, rows decoded, scaled or converted, pixels converted), in no
// unit: a reader that reports it unchanged for long is stuck (ReaderWatch).
// A long step counts itself in pieces.
class ReadProgress
{
public:
    static void advance();
    static std::uint64_t count();

    // A decoder took bytes through its device: progress, after the pause
    // set by pauseBeforeBytesTaken() (none unless a test seam set one).
    static void bytesTaken();
    static void pauseBeforeBytesTaken(std::chrono::milliseconds pause);
};

} // namespace detail
} // namespace Imagecore
