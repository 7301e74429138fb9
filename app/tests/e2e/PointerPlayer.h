#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Gives the program under test real pointer input. The test root asks for it
// through its window title, "e2e-input <n> <command>", with a new number n for
// each request; commands are "click x y", "doubleclick x y", "hover x y"
// (the pointer moved there, no button), "drag x0 y0 x1 y1 [steps]" and
// "wheel x y clicks" (downwards), "wheelup x y clicks", in screen coordinates, "type <text>" into
// the focused window and "key <names>" (X key names typed in turn, such as
// "Down Return"). Each request is played once through xdotool on the X
// display; a command it does not know goes to the test's own handler, if any.
class PointerPlayer
{
public:
    using Handler = std::function<void(const std::string& command)>;

    explicit PointerPlayer(Handler other = {});
    ~PointerPlayer();

    PointerPlayer(const PointerPlayer&) = delete;
    PointerPlayer& operator=(const PointerPlayer&) = delete;

    void stop();
    // How many requests were played.
    int played() const { return m_played; }

private:
    void run();
    // The title of the test root's window, empty while it asks for nothing.
    std::string request() const;
    void play(const std::string& command);

    Handler m_other;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_played{0};
    std::thread m_thread;
};
