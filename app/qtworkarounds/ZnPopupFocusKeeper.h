#pragma once

#include <QObject>

class QWidget;

// Works around Qt 5.15's widget popups on X11 (QApplication with the xcb
// platform plug-in): a popup's activation read after the popup closed leaves
// no window active once it closes again.
//
// Gives the focus back to a window when a widget popup over it (a file
// dialog's completion list, a combo list) closes and leaves no window active.
//
// Keys typed ahead of a busy program can bring the popup's own activation in
// only after the popup has closed: the closed popup becomes the active window,
// and the window under it is not activated again while the popup shows
// anew. When the popup closes then, no window is active and no widget has the
// focus, while the keys still typed reach the file dialog's name field; the
// dialog takes the field for unfocused and replaces a typed path by the bare
// name of the file it selects. Here the active window follows the window
// system's focus window again, a closed popup's own window standing for the
// window under it. Installed on the application, it sees every popup close.
class ZnPopupFocusKeeper : public QObject
{
    Q_OBJECT

public:
    explicit ZnPopupFocusKeeper(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void activateFocusWindow(const QWidget* popup);
};
