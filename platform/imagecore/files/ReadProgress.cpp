#include "ReadProgress.h"

#include <atomic>

namespace Imagecore {
namespace detail {

namespace {

std::atomic<std::uint64_t> work{0};

} // namespace

void ReadProgress::advance()
{
    work.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t ReadProgress::count()
{
    return work.load(std::memory_order_relaxed);
}

} // namespace detail
} // namespace Imagecore
