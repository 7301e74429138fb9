#pragma once

#include <QObject>

// An Escape typed into a text field is the field's: the window's shortcuts
// (a module's Exit is Escape) never take it from a field being edited. The
// field sees the key as a press, which its own handler may use to leave the
// field. Installed once on the application by the module's plug-in.
class TFieldEscape : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
