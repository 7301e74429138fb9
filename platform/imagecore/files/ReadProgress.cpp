/*
 * Keeps one count for the whole process, which threads may raise and read at once. Relaxed order
 * is enough, since the count guards no other data.
 */
#include "ReadProgress.h"

#include <atomic>
#include <thread>

namespace Imagecore {
namespace detail {

namespace {

std::atomic<std::uint64_t> work{0};
std::atomic<std::int64_t> pauseMs{0};

} // namespace

void ReadProgress::advance()
{
    work.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t ReadProgress::count()
{
    return work.load(std::memory_order_relaxed);
}

void ReadProgress::bytesTaken()
{
    // The pause comes before the count, so that during it the work appears to stand still.
    if (const std::int64_t pause = pauseMs.load(std::memory_order_relaxed))
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    advance();
}

void ReadProgress::pauseBeforeBytesTaken(std::chrono::milliseconds pause)
{
    pauseMs.store(pause.count(), std::memory_order_relaxed);
}

} // namespace detail
} // namespace Imagecore
