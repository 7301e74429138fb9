#include "TFocusRelease.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

// The control whose focus a click gave: the focus scope around the item
// that holds the active focus (a field's text input lies inside its field),
// or that item itself; null when no click gave the focus (a key handler).
QQuickItem* TFocusRelease::clickedControl(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused || !focused->property("activeFocusOnPress").toBool())
        return nullptr;
    for (QQuickItem* item = focused; item && item != window.contentItem(); item = item->parentItem()) {
        if (item->isFocusScope())
            return item;
    }
    return focused;
}

// Before the press is delivered: a control pressed after this takes the
// focus again as it always does.
bool TFocusRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (!window || (window->flags() & Qt::WindowType_Mask) == Qt::Popup)
        return false;
    QQuickItem* control = clickedControl(*window);
    if (!control)
        return false;
    const QPointF at = control->mapFromScene(static_cast<QMouseEvent*>(event)->windowPos());
    if (!control->contains(at))
        control->setFocus(false);
    return false;
}
