#pragma once

#include <cstdint>
#include <string>

namespace Imagecore {
namespace detail {

// The largest image, in pixels, that a file may declare before it is decoded:
// what the memory this process can use (physical memory, the address-space
// limit and the control group's limit, the smallest of them) holds while the
// reader and the import work on it, and never less than the photos the
// program must open.
class PixelBudget
{
public:
    // Bytes a pixel costs at the peak of a read: the 16-bit RGBA decode and
    // the working copies made of it until the import has capped it.
    static constexpr std::int64_t bytesPerPixel = 48;
    static constexpr std::int64_t minimumPixels = 200000000;

    static std::int64_t maxPixels();
    // The memory limit of a reader of images of up to `pixels`: their peak
    // and a margin for its code, libraries and threads.
    static std::int64_t readerMemory(std::int64_t pixels);
    static std::int64_t maxPixelsFor(std::int64_t usableBytes);
    // Whether a file that declares width x height pixels may be decoded; when
    // not, `failure` says so in words for the person who chose the file.
    static bool fits(std::int64_t width, std::int64_t height, std::string& failure);
    // The same within `limit` pixels too, where the caller needs fewer (a
    // picture shown in a cell); a limit of 0 adds none.
    static bool fits(std::int64_t width, std::int64_t height, std::int64_t limit, std::string& failure);

    // The smallest of the limits that bind this process; 0 when none is known.
    static std::int64_t usableMemoryBytes();
    // memory.max of a control group ("max" or unreadable: no limit, 0).
    static std::int64_t cgroupLimit(const char* text);
};

} // namespace detail
} // namespace Imagecore
