#pragma once

#include <QRect>
#include <QString>

class XScreenGrabber;

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Plays a person at the program's file dialogs: for each entry in turn it
// waits for a shown window of the entry's title, types the entry's path into
// it (the file name field has the focus), keeps a screenshot
// "<shotPrefix><n>.png" and presses Return. An entry with keys presses them
// in turn instead (the screenshot before the last); a key
// "wheel:<fx>,<dy>,<turns>" turns the wheel down over the point at fx of the
// window's width, dy pixels above its bottom edge. An entry with confirm
// answers the question a second window of the same title then asks with
// those keys. A watched entry only notes where its window opened: the
// program's own driver answers it. An empty title stands for a dialog shown
// without one. Keys go through xdotool on the X display.
class FileDialogTyper
{
public:
    struct Entry
    {
        std::string windowTitle;
        std::string path;
        std::vector<std::string> keys = {};
        std::string confirm = {};
        bool watched = false;
    };

    FileDialogTyper(std::vector<Entry> entries, QString shotPrefix);
    ~FileDialogTyper();

    FileDialogTyper(const FileDialogTyper&) = delete;
    FileDialogTyper& operator=(const FileDialogTyper&) = delete;

    void stop();
    // How many of the entries were typed and confirmed.
    int typed() const { return m_typed; }
    // Where each answered window was on the screen, in the entries' order.
    std::vector<QRect> placements() const;
    // Where each question of an entry with confirm was, in the order asked.
    std::vector<QRect> questionPlacements() const;

private:
    void run();
    std::string waitForWindow(const std::string& title, const std::string& other = {}) const;
    void notePlacement(const std::string& window, std::vector<QRect>& into);
    void answer(const Entry& entry, const XScreenGrabber& screen);
    void waitUntilGone(const std::string& title, const std::string& window) const;

    const std::vector<Entry> m_entries;
    const QString m_shotPrefix;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_typed{0};
    mutable std::mutex m_mutex;
    std::vector<QRect> m_placements;
    std::vector<QRect> m_questionPlacements;
    std::thread m_thread;
};
