#include "XDoTool.h"

#include "ZvProcess.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

constexpr int toolTimeoutMs = 20000;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property's 32-bit values, empty when the window has none.
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t window, const char* name)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// The child of `parent` under the screen point, none (0) when there is none.
xcb_window_t childAt(xcb_connection_t* c, xcb_window_t root, xcb_window_t parent, const QPoint& at)
{
    const Reply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, root, parent, at.x(), at.y()), nullptr),
        &std::free);
    return reply ? reply->child : xcb_window_t(XCB_WINDOW_NONE);
}

// The window's rectangle on the screen, border included.
QRect screenRect(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                   &std::free);
    const Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr), &std::free);
    if (!geometry || !origin)
        return {};
    const int border = geometry->border_width;
    return QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

// The windows under a screen point, from a top-level one down: the deepest,
// and the program's own (the one the window manager marked with WM_STATE),
// none (0) when there is none.
struct Stack
{
    xcb_window_t client = XCB_WINDOW_NONE;
    xcb_window_t deepest = XCB_WINDOW_NONE;
};

Stack stackAt(xcb_connection_t* c, xcb_window_t root, xcb_window_t topLevel, const QPoint& at)
{
    Stack stack;
    for (xcb_window_t w = topLevel; w != XCB_WINDOW_NONE; w = childAt(c, root, w, at)) {
        stack.deepest = w;
        if (stack.client == XCB_WINDOW_NONE && !values(c, w, "WM_STATE").empty())
            stack.client = w;
    }
    return stack;
}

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

std::optional<QPoint> closeButtonAt(const QPoint& inside)
{
    const Connection c(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    const xcb_window_t frame = childAt(c.get(), root, root, inside);
    if (frame == XCB_WINDOW_NONE)
        return std::nullopt;
    const Stack stack = stackAt(c.get(), root, frame, inside);
    // Left, right, top and bottom: the title bar is the top one.
    const std::vector<uint32_t> extents = values(c.get(), stack.client, "_NET_FRAME_EXTENTS");
    if (stack.client == frame || extents.size() != 4 || extents[2] == 0)
        return std::nullopt;
    // The title bar's buttons are squares centred on the bar, the close
    // button last at its right end: half the bar's height in from the corner.
    const QRect outer = screenRect(c.get(), root, frame);
    const int half = int(extents[2]) / 2;
    const QPoint centre(outer.right() - half, outer.top() + half);
    // The point is on a button: a square window of the frame, smaller than the bar.
    const QRect button = screenRect(c.get(), root, stackAt(c.get(), root, frame, centre).deepest);
    if (button.width() != button.height() || button.height() >= int(extents[2]))
        return std::nullopt;
    return button.center();
}

bool clickCloseButton(const QPoint& inside)
{
    const std::optional<QPoint> button = closeButtonAt(inside);
    if (!button)
        return false;
    const std::string x = std::to_string(button->x()), y = std::to_string(button->y());
    xdotool({"mousemove", "--sync", x, y, "sleep", "0.1", "click", "1"});
    return true;
}
