#include "ProgramWait.h"

#include "CZNProcess.h"
#include "FilterGlobals.h"
#include "IPCParams.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr std::chrono::milliseconds timerInterval {100};

uint8_t statusByte()
{
    const uint8_t status = reinterpret_cast<volatile const uint8_t*>(&gIPCParams->status)[0];
    // What the program wrote before the status is visible once the status is.
    std::atomic_thread_fence(std::memory_order_acquire);
    return status;
}

} // namespace

bool checkAliveOnTimerExpery()
{
    return statusByte() == ZnIpcStatus::running && gIPCProc->isRunning();
}

void DoUI()
{
    while (checkAliveOnTimerExpery())
        std::this_thread::sleep_for(timerInterval);
}
