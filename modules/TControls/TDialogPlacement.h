#pragma once

#include <QObject>

class QWindow;

// Where dialog windows open: centred on the window they belong to (their
// transient parent), kept on that window's screen. Without it a QML dialog
// opens at the screen's top-left corner and a widget box at the screen's
// centre, whatever the window manager would do. Installed once on the
// application by the module's plug-in; it sees every window as it is shown,
// before it is mapped, and as a window of fixed size is resized.
class TDialogPlacement : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static void installOnce();

    // The position that centres `dialog` on `owner` within the owner's screen.
    static QPoint centredOn(const QWindow& dialog, const QWindow& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
