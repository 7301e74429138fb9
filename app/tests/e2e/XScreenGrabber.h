#pragma once

#include <QImage>

struct xcb_connection_t;
struct xcb_screen_t;

// A connection to the X display that reads back the root window: the whole
// screen as a person sees it.
class XScreenGrabber
{
public:
    XScreenGrabber();
    ~XScreenGrabber();

    XScreenGrabber(const XScreenGrabber&) = delete;
    XScreenGrabber& operator=(const XScreenGrabber&) = delete;

    // False without a display, or with one whose pixels are not 32 bits.
    bool isValid() const { return m_screen != nullptr; }
    // The screen now, or a null image.
    QImage grab() const;

private:
    xcb_connection_t* m_connection = nullptr;
    const xcb_screen_t* m_screen = nullptr;
};
