/*
 * Answers file dialogs from a thread of its own while the program under test runs. The thread
 * takes the entries in order: it finds the window by title, notes its place, types a path or
 * presses keys, answers a follow-up question if one is expected, and waits for the window to go.
 * Both waits have no time limit and end early only through stop(). The placements are shared with
 * the test's thread and guarded by the mutex.
 */
#include "FileDialogTyper.h"

#include "XDoTool.h"
#include "XScreenGrabber.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

namespace {

constexpr auto pollPause = std::chrono::milliseconds(100);

// A key, or "wheel:<fx>,<dy>,<turns>": the wheel turned down that many
// notches at fx of the window's width and dy above its bottom edge.
void press(const std::string& key, const QRect& window)
{
    if (key.rfind("wheel:", 0) != 0) {
        xdotool({"key", "--clearmodifiers", key});
        return;
    }
    // For "wheel:0.5,100,3" and a window of 800 x 600 at (200, 100), the pointer goes to x = 200 +
    // 400 = 600 and y = 100 + 600 - 100 = 600.
    const QStringList at = QString::fromStdString(key.substr(6)).split(',');
    const int x = window.x() + int(window.width() * at.value(0).toDouble());
    const int y = window.y() + window.height() - at.value(1).toInt();
    xdotool({"mousemove", std::to_string(x), std::to_string(y)});
    // Button 5 is the wheel turned down in X.
    xdotool({"click", "--repeat", at.value(2).toStdString(), "--delay", "150", "5"});
}

} // namespace

// The thread starts during construction and uses the other members at once. Members are
// initialised in the order of their declaration, so m_thread has to be declared after those that
// run() needs.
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
    // Only the polling loops look at this flag, so an answer already under way is finished before
    // the join returns. A second call finds nothing to join.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

// The first shown window of the title other than `other`; the screen's root
// window, which has no title either, is none.
std::string FileDialogTyper::waitForWindow(const std::string& title, const std::string& other) const
{
    const std::string root = firstLine(xdotool({"search", "--maxdepth", "0", "--name", ""}));
    while (!m_stop) {
        // xdotool reads the name as a regular expression; the anchors demand the full title, and
        // an empty title finds untitled windows.
        const std::string shown = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        for (std::size_t at = 0; at < shown.size();) {
            // A last line without a newline ends at the end of the text.
            const std::size_t end = std::min(shown.find('\n', at), shown.size());
            const std::string window = shown.substr(at, end - at);
            if (!window.empty() && window != other && window != root)
                return window;
            at = end + 1;
        }
        std::this_thread::sleep_for(pollPause);
    }
    // Reached only after stop(), so callers take an empty id as the sign to quit.
    return {};
}

void FileDialogTyper::waitUntilGone(const std::string& title, const std::string& window) const
{
    while (!m_stop) {
        // Only visible windows are listed, so a dialog that is hidden but not destroyed counts as
        // gone.
        const std::string shown = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (shown.find(window) == std::string::npos)
            return;
        std::this_thread::sleep_for(pollPause);
    }
}

std::vector<QRect> FileDialogTyper::placements() const
{
    // Returns a copy made under the lock, as the thread may be appending.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_placements;
}

std::vector<QRect> FileDialogTyper::questionPlacements() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_questionPlacements;
}

void FileDialogTyper::notePlacement(const std::string& window, std::vector<QRect>& into)
{
    // The window is queried before the lock is taken, so a reader does not wait for xdotool.
    const QRect at = windowGeometry(window);
    const std::lock_guard<std::mutex> lock(m_mutex);
    into.push_back(at);
}

void FileDialogTyper::answer(const Entry& entry, const XScreenGrabber& screen)
{
    const auto shot = [&] { screen.grab().save(m_shotPrefix + QString::number(m_typed + 1) + ".png"); };
    if (entry.keys.empty()) {
        // Selects what the name field holds, so the typed path replaces it.
        xdotool({"key", "--clearmodifiers", "ctrl+a"});
        xdotool({"type", "--delay", "5", entry.path});
        // The dialog draws what was typed before the screenshot.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        shot();
        xdotool({"key", "Return"});
        return;
    }
    for (std::size_t i = 0; i < entry.keys.size(); ++i) {
        // The shot comes before the last key, while the dialog still shows the effect of the
        // others.
        if (i + 1 == entry.keys.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            shot();
        }
        // run() has noted this dialog's placement before calling answer(), so the list is not
        // empty and its last element is this window.
        press(entry.keys[i], placements().back());
    }
}

void FileDialogTyper::run()
{
    const XScreenGrabber screen;
    for (const Entry& entry : m_entries) {
        const std::string window = waitForWindow(entry.windowTitle);
        if (window.empty())
            return;
        // A watched entry gets neither focus nor an answer here; its place is noted and its end
        // awaited.
        if (!entry.watched)
            xdotool({"windowfocus", "--sync", window});
        // A dialog just shown may not take keys yet, nor stand where it settles.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        notePlacement(window, m_placements);
        if (!entry.watched)
            answer(entry, screen);
        if (!entry.confirm.empty()) {
            // The question carries the same title as the dialog, so the dialog's own id is
            // excluded from the search.
            const std::string question = waitForWindow(entry.windowTitle, window);
            if (question.empty())
                return;
            xdotool({"windowfocus", "--sync", question});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            notePlacement(question, m_questionPlacements);
            screen.grab().save(m_shotPrefix + QString::number(m_typed + 1) + "-question.png");
            xdotool({"key", "--clearmodifiers", entry.confirm});
        }
        // Without this wait a following entry of the same title could find the dialog that is
        // still closing.
        waitUntilGone(entry.windowTitle, window);
        ++m_typed;
    }
}
