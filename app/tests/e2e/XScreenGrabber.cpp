/*
 * Connects once, accepts the first screen only if its root pixels take 32 bits, and then copies
 * the whole root window at each grab. A null m_screen marks every failed set-up.
 */
#include "XScreenGrabber.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Depth and storage differ: a screen of depth 24 commonly keeps each pixel in 32 bits.
int bitsPerPixel(const xcb_setup_t* setup, uint8_t depth)
{
    for (xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel;
    }
    return 0;
}

} // namespace

XScreenGrabber::XScreenGrabber()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (screen && bitsPerPixel(setup, screen->root_depth) == 32)
        m_screen = screen;
}

XScreenGrabber::~XScreenGrabber()
{
    // A connection in error must be released as well, so this does not depend on m_screen, which
    // points into the connection's own data.
    xcb_disconnect(m_connection);
}

QImage XScreenGrabber::grab() const
{
    if (!m_screen)
        return {};
    const int width = m_screen->width_in_pixels;
    const int height = m_screen->height_in_pixels;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, 0, 0, width, height, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(m_connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4)
        return {};
    // The image only wraps the reply's memory, which is freed on return, hence the deep copy.
    return QImage(xcb_get_image_data(reply.get()), width, height, width * 4, QImage::Format_RGB32).copy();
}
