/*
 * The native filter records which X window has the focus, and the object filter holds back the
 * deletion of a hidden popup that is still on record. A later focus event releases it. Both
 * filters have to be installed, as they share m_focused.
 */
#include "ZnPopupDeletionGuard.h"

#include <QEvent>
#include <QWindow>

#include <xcb/xcb.h>

ZnPopupDeletionGuard::ZnPopupDeletionGuard(QObject* parent)
    : QObject(parent)
{
}

bool ZnPopupDeletionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->type() == Qt::Popup && !window->isVisible() && holdsFocus(window)) {
            m_waiting.append(window);
            // Swallows the DeferredDelete, so the window lives until focusMoved posts another.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ZnPopupDeletionGuard::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0x89 becomes 9, a focus-in.
    const int kind = event->response_type & ~0x80;
    if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // Read as the X11 layer reads them: a focus that only follows the pointer is none.
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER)
            focusMoved(focus->event, kind == XCB_FOCUS_IN);
    }
    return false;
}

void ZnPopupDeletionGuard::focusMoved(quint32 window, bool in)
{
    // After in(A) and in(B), a late out(A) leaves B on record.
    if (in)
        m_focused = window;
    else if (window == m_focused)
        m_focused = 0;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (*it && holdsFocus(*it)) {
            ++it;
            continue;
        }
        if (*it)
            (*it)->deleteLater();
        it = m_waiting.erase(it);
    }
}

bool ZnPopupDeletionGuard::holdsFocus(const QWindow* window) const
{
    // winId() would create a missing native window, so handle() is tested first.
    return m_focused && window->handle() && window->winId() == m_focused;
}
