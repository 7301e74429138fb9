#pragma once

#include <QObject>
#include <QString>

class QWindow;

// The program's windows as the window system shows them, for the test roots:
// dialogs that no QML object holds (made on the fly, or widget boxes) found
// by their titles.
class ShownWindows : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The shown top-level window of that title, or null.
    Q_INVOKABLE QWindow* titled(const QString& title) const;
};
