#include "XDoTool.h"

#include "ZvProcess.h"

#include <QRegularExpression>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <xcb/xcb.h>

namespace {

constexpr int toolTimeoutMs = 20000;

} // namespace

std::string xdotool(std::vector<std::string> args)
{
    args.insert(args.begin(), "xdotool");
    zvtest::ZvProcess tool("/usr/bin/xdotool", std::move(args));
    if (!tool.start())
        return {};
    const zvtest::ProcessResult result = tool.wait(toolTimeoutMs);
    return result.exitCode == 0 ? result.out : std::string();
}

std::string firstLine(const std::string& output)
{
    return output.substr(0, output.find('\n'));
}

QRect windowGeometry(const std::string& window)
{
    const QString shell = QString::fromStdString(xdotool({"getwindowgeometry", "--shell", window}));
    const auto value = [&](const char* key) {
        const QRegularExpressionMatch m = QRegularExpression(QString("^%1=(-?\\d+)$").arg(key),
                                                             QRegularExpression::MultilineOption).match(shell);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

std::string largestWindowNamed(const std::string& start)
{
    std::string largest;
    int largestArea = 0;
    std::istringstream ids(xdotool({"search", "--onlyvisible", "--name", "^" + start}));
    for (std::string id; std::getline(ids, id);) {
        const QRect frame = windowGeometry(id);
        if (frame.width() * frame.height() > largestArea) {
            largestArea = frame.width() * frame.height();
            largest = id;
        }
    }
    return largest;
}

bool closeWindow(const std::string& window)
{
    if (window.empty())
        return false;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return false;
    const auto atom = [&](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 0, std::strlen(name), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(std::stoul(window));
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c.get(), 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    return xcb_flush(c.get()) > 0;
}
