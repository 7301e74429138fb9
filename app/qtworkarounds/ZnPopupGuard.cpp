/*
 * Showing a popup window starts a search for its menu and the menu's owner, and the owner's
 * signals are then tied to dismissing the menu. Menus are told by a method found by name, not by a
 * type.
 */
#include "ZnPopupGuard.h"

#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// indexOfMethod needs the signature with its parentheses, while invokeMethod below takes the bare
// name.
const char* const dismissMethod = "__dismissAndDestroy()";
const char* const guardedMark = "_znPopupGuarded";

QObject* menuOf(QQuickWindow* popup)
{
    for (QQuickItem* content : popup->contentItem()->childItems()) {
        for (QObject* o = content; o; o = o->parent()) {
            if (o->metaObject()->indexOfMethod(dismissMethod) >= 0)
                return o;
        }
    }
    return nullptr;
}

QQuickItem* ownerOf(QObject* menu)
{
    for (QObject* o = menu->parent(); o; o = o->parent()) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (item && item->window())
            return item;
    }
    return nullptr;
}

} // namespace

ZnPopupGuard::ZnPopupGuard(QObject* parent)
    : QObject(parent)
{
}

bool ZnPopupGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* popup = qobject_cast<QQuickWindow*>(watched);
        if (popup && popup->type() == Qt::Popup && !popup->property(guardedMark).toBool())
            guard(popup);
    }
    return QObject::eventFilter(watched, event);
}

void ZnPopupGuard::guard(QQuickWindow* popup)
{
    QObject* menu = menuOf(popup);
    QQuickItem* owner = menu ? ownerOf(menu) : nullptr;
    if (!owner)
        return;
    // Set only once an owner is found, so a popup without one is searched again at its next show.
    popup->setProperty(guardedMark, true);
    // The menu may be gone before its owner signals; the pointer is then null and dismiss does
    // nothing.
    QPointer<QObject> alive(menu);
    auto dismiss = [alive] {
        if (alive && alive->property("__popupVisible").toBool())
            QMetaObject::invokeMethod(alive, "__dismissAndDestroy");
    };
    // The owner's destroyed signal comes before its children, the menu among them, go.
    connect(owner, &QObject::destroyed, popup, dismiss);
    // The popup is the context of both connections, so they end with its window.
    connect(owner, &QQuickItem::windowChanged, popup, [dismiss](QQuickWindow* window) {
        if (!window)
            dismiss();
    });
}
