#include "ReaderQueue.h"

#include <algorithm>

namespace Imagecore {
namespace detail {

bool ReaderQueue::enter(const ImageReaderProcess::CancelToken& cancel)
{
    // Made before the lock is taken: the cancel that tells it takes the lock.
    const ImageReaderProcess::CancelToken::Watch watch(cancel, [this] { wake(); });
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t ticket = m_next++;
    m_waiting.push_back(ticket);
    m_changed.wait(lock, [&] { return cancel.isCancelled() || (!m_served && m_waiting.front() == ticket); });
    m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), ticket));
    if (cancel.isCancelled()) {
        lock.unlock();
        m_changed.notify_all(); // the turn may have been this one's
        return false;
    }
    m_served = true;
    return true;
}

void ReaderQueue::leave()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_served = false;
    }
    m_changed.notify_all();
}

void ReaderQueue::wake()
{
    // Taken and let go first: a waiter that looked before the cancel came
    // is in its wait by then, and is woken.
    { const std::lock_guard<std::mutex> lock(m_mutex); }
    m_changed.notify_all();
}

} // namespace detail
} // namespace Imagecore
