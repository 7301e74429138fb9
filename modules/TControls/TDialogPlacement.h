#pragma once

#include <QObject>

class QWindow;

// Where dialog windows open: centred on the window they belong to (their
// transient parent), kept on that window's screen. Without it a widget box
// opens centred on the screen (Qt's place for a dialog without a parent
// widget) and a QML dialog window where the window manager puts it, at the
// screen's top-left corner when none runs. Installed once on the application
// by the module's plug-in; it sees every window as it is shown, before it is
// mapped, and as a window of fixed size is resized. A dialog taller or wider
// than the program's window (the first of its owners) is shrunk to it, no
// smaller than its minimum size.
class TDialogPlacement : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The size of `dialog` shrunk to fit `owner`, no smaller than its minimum.
    static QSize fittedInto(const QWindow& dialog, const QWindow& owner);
    // The position that centres `dialog` on `owner` within the owner's screen.
    static QPoint centredOn(const QWindow& dialog, const QWindow& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
