#pragma once

#include <QImage>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// Looks at the X display's root window from a thread of its own, a frame every
// few milliseconds, and keeps the first frame that `wanted` accepts: what a
// person at the screen would have seen, whatever the program under test draws.
// `seen`, when given, is called on the watcher's thread once that frame is kept
// (to let a program that holds what it shows go on).
class ScreenWatcher
{
public:
    explicit ScreenWatcher(std::function<bool(const QImage&)> wanted, std::function<void()> seen = {});
    ~ScreenWatcher();

    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;

    // Ends the watch; found() holds what was seen.
    void stop();
    QImage found() const;
    // False when no display could be reached.
    bool watching() const { return m_connected; }

private:
    void run();

    std::function<bool(const QImage&)> m_wanted;
    std::function<void()> m_seen;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
    mutable std::mutex m_mutex;
    QImage m_found;
    std::thread m_thread;
};
