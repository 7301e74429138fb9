/*
 * Polls from its own thread for a window whose title carries a request, turns the command into one
 * xdotool call and plays it, or passes it to the handler. The window title is the only channel in,
 * so the request's number is what tells a repeated command from one already played. The handler
 * runs on this thread too, and no new request is read until it returns.
 */
#include "PointerPlayer.h"

#include "XDoTool.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>
#include <vector>

namespace {

constexpr auto pollPause = std::chrono::milliseconds(50);
const std::string requestPrefix = "e2e-input ";

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// xdotool's arguments for a command, empty for an unknown one. The pauses
// let the program see each step of a gesture.
std::vector<std::string> gesture(const std::vector<std::string>& c)
{
    if (c.size() == 3 && c[0] == "click")
        return {"mousemove", "--sync", c[1], c[2], "sleep", "0.1", "click", "1"};
    if (c.size() == 3 && c[0] == "hover")
        return {"mousemove", "--sync", c[1], c[2], "sleep", "0.1"};
    if (c.size() == 3 && c[0] == "doubleclick")
        return {"mousemove", "--sync", c[1], c[2], "sleep", "0.1", "click", "--repeat", "2", "--delay", "80", "1"};
    // The product is divided last, so rounding never adds up and the final step lands exactly on
    // the target: "drag 0 0 100 50 4" moves to 25 12, 50 25, 75 37 and 100 50. A step count below
    // 1 becomes one move.
    if (c.size() == 6 && c[0] == "drag") {
        // In that many even steps, for targets that follow the pointer move by move.
        const int x0 = std::stoi(c[1]), y0 = std::stoi(c[2]), x1 = std::stoi(c[3]), y1 = std::stoi(c[4]);
        const int steps = std::max(1, std::stoi(c[5]));
        std::vector<std::string> args{"mousemove", "--sync", c[1], c[2], "sleep", "0.1", "mousedown", "1"};
        for (int i = 1; i <= steps; ++i) {
            args.insert(args.end(), {"sleep", "0.05", "mousemove", "--sync", std::to_string(x0 + (x1 - x0) * i / steps),
                                     std::to_string(y0 + (y1 - y0) * i / steps)});
        }
        args.insert(args.end(), {"sleep", "0.1", "mouseup", "1"});
        return args;
    }
    // Without a step count the pointer makes two moves, the first to half the way across but
    // already at the target's height: "drag 10 20 110 80" goes through 60 80.
    if (c.size() == 5 && c[0] == "drag") {
        const std::string midX = std::to_string((std::stoi(c[1]) + std::stoi(c[3])) / 2);
        return {"mousemove", "--sync", c[1], c[2], "sleep", "0.1", "mousedown", "1", "sleep", "0.1",
                "mousemove", "--sync", midX, c[4], "sleep", "0.1", "mousemove", "--sync", c[3], c[4],
                "sleep", "0.1", "mouseup", "1"};
    }
    if (c.size() >= 2 && c[0] == "key") {
        std::vector<std::string> keys{"key", "--delay", "150"};
        keys.insert(keys.end(), c.begin() + 1, c.end());
        return keys;
    }
    if (c.size() == 4 && (c[0] == "wheel" || c[0] == "wheelup")) {
        return {"mousemove", "--sync", c[1], c[2], "sleep", "0.1", "click", "--repeat", c[3], "--delay", "50",
                c[0] == "wheel" ? "5" : "4"};
    }
    if (c.size() >= 2 && c[0] == "type") {
        // The command was split at blanks, so the words are joined again with single ones; a run
        // of blanks in the text becomes one.
        std::string text = c[1];
        for (size_t i = 2; i < c.size(); ++i)
            text += " " + c[i];
        return {"type", "--delay", "80", text};
    }
    return {};
}

} // namespace

PointerPlayer::PointerPlayer(Handler other)
    : m_other(std::move(other))
    , m_thread(&PointerPlayer::run, this)
{
}

PointerPlayer::~PointerPlayer()
{
    stop();
}

void PointerPlayer::stop()
{
    // The flag is read between requests, so the join waits for a gesture under way to end. A
    // second call finds nothing to join, which lets the destructor follow an explicit stop.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::string PointerPlayer::request() const
{
    const std::string window = firstLine(xdotool({"search", "--name", "^" + requestPrefix}));
    if (window.empty())
        return {};
    return firstLine(xdotool({"getwindowname", window}));
}

void PointerPlayer::play(const std::string& command)
{
    const std::vector<std::string> args = gesture(words(command));
    if (!args.empty())
        xdotool(args);
    else if (m_other)
        m_other(command);
}

void PointerPlayer::run()
{
    std::string last;
    while (!m_stop) {
        const std::string title = request();
        // The title is read after the search and may have changed by then, so the prefix is
        // checked again.
        if (title.rfind(requestPrefix, 0) == 0 && title != last) {
            last = title;
            const std::string numbered = title.substr(requestPrefix.size());
            // Drops the number: "e2e-input 7 click 10 20" leaves "7 click 10 20", then "click 10
            // 20".
            play(numbered.substr(numbered.find(' ') + 1));
            ++m_played;
        }
        std::this_thread::sleep_for(pollPause);
    }
}
