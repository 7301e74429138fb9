#pragma once

#include <QObject>

// Return on a message box with details answers it with its own button.
// The widget box behind a message dialog names no default button, so its
// first button in the focus chain, "Show Details...", would take Return;
// as such a box is shown, its first standard button (the only one of the
// application's boxes with details: Close) becomes the default, and the
// details button never takes Return, also once clicked and focused.
// Installed once on the application by the module's plug-in.
class TMessageBoxDefault : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
