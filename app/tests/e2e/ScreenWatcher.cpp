/*
 * A thread grabs the screen until a frame is accepted, the watch is stopped or no display is
 * found. Both callbacks run on that thread, so what they touch must bear that.
 */
#include "ScreenWatcher.h"

#include "XScreenGrabber.h"

#include <chrono>

namespace {

constexpr auto framePause = std::chrono::milliseconds(15);

} // namespace

ScreenWatcher::ScreenWatcher(std::function<bool(const QImage&)> wanted, std::function<void()> seen)
    : m_wanted(std::move(wanted))
    , m_seen(std::move(seen))
    , m_thread(&ScreenWatcher::run, this)
{
}

ScreenWatcher::~ScreenWatcher()
{
    stop();
}

void ScreenWatcher::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

QImage ScreenWatcher::found() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_found;
}

void ScreenWatcher::run()
{
    const XScreenGrabber screen;
    m_connected = screen.isValid();
    while (m_connected && !m_stop) {
        const QImage frame = screen.grab();
        if (!frame.isNull() && m_wanted(frame)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_found = frame;
            }
            // Called after the lock is released and the frame stored, so the callback may itself
            // call found() without a deadlock.
            if (m_seen)
                m_seen();
            return;
        }
        std::this_thread::sleep_for(framePause);
    }
}
