#pragma once

#include <QString>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Plays a person at the program's file dialogs: for each entry in turn it
// waits for a shown window of the entry's title, types the entry's path into
// it (the file name field has the focus), keeps a screenshot
// "<shotPrefix><n>.png" and presses Return. Keys go through xdotool on the X
// display.
class FileDialogTyper
{
public:
    struct Entry
    {
        std::string windowTitle;
        std::string path;
    };

    FileDialogTyper(std::vector<Entry> entries, QString shotPrefix);
    ~FileDialogTyper();

    FileDialogTyper(const FileDialogTyper&) = delete;
    FileDialogTyper& operator=(const FileDialogTyper&) = delete;

    void stop();
    // How many of the entries were typed and confirmed.
    int typed() const { return m_typed; }

private:
    void run();
    std::string waitForWindow(const std::string& title) const;
    void waitUntilGone(const std::string& title, const std::string& window) const;

    const std::vector<Entry> m_entries;
    const QString m_shotPrefix;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_typed{0};
    std::thread m_thread;
};
