#include "TFocusRelease.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

// The control that holds the focus: the focus scope around the item with
// the active focus (a field's text input lies inside its field), or that
// item itself.
QQuickItem* TFocusRelease::controlAround(QQuickItem& focused)
{
    for (QQuickItem* item = &focused; item && item != focused.window()->contentItem(); item = item->parentItem()) {
        if (item->isFocusScope())
            return item;
    }
    return &focused;
}

bool TFocusRelease::pressedOn(QQuickItem& control, const QPointF& scenePos)
{
    return control.contains(control.mapFromScene(scenePos));
}

// Before the press is delivered: a control pressed now takes the focus
// again as it always does. The focus scope that takes the focus let go is
// no clicked control.
void TFocusRelease::pressed(QQuickWindow& window, const QPointF& scenePos)
{
    m_pressWindow = nullptr;
    QQuickItem* focused = window.activeFocusItem();
    if (focused && focused == m_clicked) {
        QQuickItem* control = controlAround(*focused);
        if (!pressedOn(*control, scenePos)) {
            m_clicked = nullptr;
            control->setFocus(false);
        }
    }
    m_pressWindow = &window;
    m_pressAt = scenePos;
}

// Focus that comes during a press, to the control pressed, is a click's;
// focus that comes otherwise (a dialog's first field as the dialog opens, a
// key, the program) is none.
void TFocusRelease::focusTaken(QQuickItem& item)
{
    if (m_pressWindow && item.window() == m_pressWindow && pressedOn(*controlAround(item), m_pressAt))
        m_clicked = &item;
}

bool TFocusRelease::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (window && (window->flags() & Qt::WindowType_Mask) != Qt::Popup)
            pressed(*window, static_cast<QMouseEvent*>(event)->windowPos());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == m_pressWindow)
            m_pressWindow = nullptr;
        break;
    case QEvent::FocusIn:
        if (auto* item = qobject_cast<QQuickItem*>(watched); item && item->window())
            focusTaken(*item);
        break;
    default:
        break;
    }
    return false;
}
