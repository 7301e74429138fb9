#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <QPointer>

class QWindow;

// Works around Qt 5.15's X11 layer (the xcb platform plug-in) under Quick
// Controls 1 menus: a focus-out of a window deleted before its focus events
// were read makes the whole application inactive.
//
// Deletes a closed popup window only once the program has read that the
// window system took the keyboard focus off it.
//
// A menu deletes a sub-menu's window soon after closing it, at times before
// the focus events of the close are read. Qt's X11 layer then takes the focus
// for lost with the deleted window and, unless a focus-in is read within
// 100 ms, makes the application inactive, and an inactive application closes
// every open menu: on a busy program, a menu that closes by itself as the
// pointer moves from one sub-menu to the next. Installed on the application
// as an event filter and as a native event filter.
class ZnPopupDeletionGuard : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit ZnPopupDeletionGuard(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    void focusMoved(quint32 window, bool in);
    bool holdsFocus(const QWindow* window) const;

    quint32 m_focused = 0; // the X window holding the keyboard focus, as last read
    QList<QPointer<QWindow>> m_waiting;
};
