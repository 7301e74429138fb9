#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// A recursive spin mutex that lives inside a shared-memory header and works
// across processes. The owner is the pair (process id, thread id), so only the
// thread that took the lock may release it. Every field is a lock-free atomic:
// the other process reads the owner while this one may be writing it.
// Layout (24 bytes): lock word, recursion count, owner pid, padding, owner thread.
class CZNIPCMutex
{
public:
    // Puts the mutex into its free state; only the creator of the segment calls it.
    void initialise();

    // Takes the lock without waiting: true when taken or when this thread
    // already holds it (the recursion count rises), false while anyone else holds it.
    bool try_lock();

    // Repeats try_lock until it succeeds or the bound has passed.
    bool try_lock_for(std::chrono::milliseconds bound);

    // Releases one level; false (and no change) when the caller does not own it.
    bool unlock();

    bool isHeldByCaller() const;

private:
    std::atomic<uint32_t> m_lockWord;
    std::atomic<uint32_t> m_recursion;
    std::atomic<int32_t> m_ownerPid;
    uint32_t m_padding;
    std::atomic<uint64_t> m_ownerThread;
};

static_assert(sizeof(CZNIPCMutex) == 24, "CZNIPCMutex must stay 24 bytes");
static_assert(std::atomic<uint32_t>::is_always_lock_free && std::atomic<uint64_t>::is_always_lock_free,
              "the shared mutex needs address-free atomics");
