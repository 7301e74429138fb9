#include "FileDialogTyper.h"

#include "XDoTool.h"
#include "XScreenGrabber.h"

#include <chrono>

namespace {

constexpr auto pollPause = std::chrono::milliseconds(100);

} // namespace

FileDialogTyper::FileDialogTyper(std::vector<Entry> entries, QString shotPrefix)
    : m_entries(std::move(entries))
    , m_shotPrefix(std::move(shotPrefix))
    , m_thread(&FileDialogTyper::run, this)
{
}

FileDialogTyper::~FileDialogTyper()
{
    stop();
}

void FileDialogTyper::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::string FileDialogTyper::waitForWindow(const std::string& title) const
{
    while (!m_stop) {
        const std::string window = firstLine(xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}));
        if (!window.empty())
            return window;
        std::this_thread::sleep_for(pollPause);
    }
    return {};
}

void FileDialogTyper::waitUntilGone(const std::string& title, const std::string& window) const
{
    while (!m_stop) {
        const std::string shown = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (shown.find(window) == std::string::npos)
            return;
        std::this_thread::sleep_for(pollPause);
    }
}

void FileDialogTyper::run()
{
    const XScreenGrabber screen;
    for (const Entry& entry : m_entries) {
        const std::string window = waitForWindow(entry.windowTitle);
        if (window.empty())
            return;
        xdotool({"windowfocus", "--sync", window});
        // A dialog just shown may not take keys yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        xdotool({"key", "--clearmodifiers", "ctrl+a"});
        xdotool({"type", "--delay", "5", entry.path});
        // The dialog draws what was typed before the screenshot.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        screen.grab().save(m_shotPrefix + QString::number(m_typed + 1) + ".png");
        xdotool({"key", "Return"});
        waitUntilGone(entry.windowTitle, window);
        ++m_typed;
    }
}
