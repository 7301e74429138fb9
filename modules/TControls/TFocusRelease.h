#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

// A control that took the keyboard by a click (a number field, a combo box)
// lets it go at a press anywhere outside it: the wheel then scrolls the
// panel again and never turns a control the person has left. Popups keep
// their own focus. Installed once on the application by the module's plug-in.
class TFocusRelease : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QQuickItem* clickedControl(QQuickWindow& window);
};
