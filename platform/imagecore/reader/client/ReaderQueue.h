#pragma once

#include "ImageReaderProcess.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace Imagecore {
namespace detail {

// The requests to one reader, served one at a time in the order they came.
// A request waiting its turn leaves as soon as its cancel comes, whatever
// the request being served does meanwhile.
class ReaderQueue
{
public:
    // Waits for the caller's turn behind those that came before; false,
    // without a turn, once `cancel` came (also before it got here).
    bool enter(const ImageReaderProcess::CancelToken& cancel);
    // Ends the caller's turn: the next one's begins.
    void leave();

private:
    // The waiters look again.
    void wake();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_next = 0;           // the ticket of the next to come
    std::deque<std::uint64_t> m_waiting; // the tickets of those waiting, in order
    bool m_served = false;              // a turn runs
};

} // namespace detail
} // namespace Imagecore
