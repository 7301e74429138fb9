/*
 * Takes the lock by swapping the lock word from 0 to 1, then records who holds it, so that nested
 * calls by that thread only raise a count. Each successful try_lock needs its own unlock.
 */
#include "CZNIPCMutex.h"

#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

uint64_t callerThread()
{
    return static_cast<uint64_t>(pthread_self());
}

} // namespace

void CZNIPCMutex::initialise()
{
    m_lockWord.store(0);
    m_recursion.store(0);
    m_ownerPid.store(0);
    m_padding = 0;
    m_ownerThread.store(0);
}

bool CZNIPCMutex::isHeldByCaller() const
{
    // Only the owner itself can have stored its own identity, so this read
    // cannot be fooled by a concurrent change of owner.
    return m_lockWord.load(std::memory_order_acquire) == 1 && m_ownerPid.load() == static_cast<int32_t>(getpid())
        && m_ownerThread.load() == callerThread();
}

bool CZNIPCMutex::try_lock()
{
    if (isHeldByCaller()) {
        m_recursion.fetch_add(1);
        return true;
    }
    uint32_t expected = 0;
    if (!m_lockWord.compare_exchange_strong(expected, 1, std::memory_order_acquire))
        return false;
    m_ownerPid.store(static_cast<int32_t>(getpid()));
    m_ownerThread.store(callerThread());
    m_recursion.store(1);
    return true;
}

// The clock is compared after an attempt, so a bound of zero still tries once.
bool CZNIPCMutex::try_lock_for(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (try_lock())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool CZNIPCMutex::unlock()
{
    if (!isHeldByCaller())
        return false;
    // fetch_sub returns the old count: 2 means an outer level still holds the lock, 1 means this
    // was the last.
    if (m_recursion.fetch_sub(1) > 1)
        return true;
    // The identity is cleared before the lock word opens; afterwards it could erase what the next
    // owner had stored.
    m_ownerThread.store(0);
    m_ownerPid.store(0);
    m_lockWord.store(0, std::memory_order_release);
    return true;
}
