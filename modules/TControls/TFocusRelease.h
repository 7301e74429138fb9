#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

// A control that a click gave the keyboard (a number field, a slider, a
// combo box) lets it go at the next press outside it in its window: the
// wheel then scrolls the panel again and never turns a control the person
// has left. Only a click counts: a field that got the keyboard otherwise (a
// dialog's first field, a field the program chose) keeps it, and so takes
// the keys typed after a press beside it. Popups keep their own focus.
// Installed once on the application by the module's plug-in.
class TFocusRelease : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QQuickItem* controlAround(QQuickItem& focused);
    static bool pressedOn(QQuickItem& control, const QPointF& scenePos);

    void pressed(QQuickWindow& window, const QPointF& scenePos);
    void focusTaken(QQuickItem& item);

    // The press being delivered, from its arrival to its window's release.
    QPointer<QQuickWindow> m_pressWindow;
    QPointF m_pressAt;
    // The item that took the active focus from the press on it.
    QPointer<QQuickItem> m_clicked;
};
