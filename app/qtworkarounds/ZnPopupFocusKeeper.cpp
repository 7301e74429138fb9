#include "ZnPopupFocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The window a popup takes keys for: its focus proxy's (a completion list's
// line edit) or its parent's (a combo list's box).
QWidget* windowUnder(const QWidget* popup)
{
    if (const QWidget* proxy = popup->focusProxy())
        return proxy->window();
    return popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
}

QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

} // namespace

ZnPopupFocusKeeper::ZnPopupFocusKeeper(QObject* parent)
    : QObject(parent)
{
}

bool ZnPopupFocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && !QApplication::activeWindow()) {
        auto* popup = qobject_cast<QWidget*>(watched);
        if (popup && popup->windowType() == Qt::Popup)
            activateFocusWindow(popup);
    }
    return QObject::eventFilter(watched, event);
}

void ZnPopupFocusKeeper::activateFocusWindow(const QWidget* popup)
{
    const QWindow* focused = QGuiApplication::focusWindow();
    if (!focused)
        return;
    QWidget* window = focused == popup->windowHandle() ? windowUnder(popup) : widgetOf(focused);
    // Not a window on its way out: a dialog that closes closes its popups.
    if (window && window->isVisible() && !window->isHidden() && window->windowType() != Qt::Popup)
        QApplication::setActiveWindow(window);
}
