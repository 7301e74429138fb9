#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

// Works around Quick Controls 1 (Qt 5.15): a Menu, and the list of a
// ComboBox, keeps its popup window alive past the menu.
//
// Closes a menu's popup window when the item that owns the menu leaves its
// window or is destroyed: a Loader that unloads a screen must not leave a
// menu bar's menu, a combo list or a context menu of that screen open on top
// of the next one. Quick Controls menus keep their popup windows alive past
// the menu, and such a window then takes the pointer while its menu is gone.
//
// Installed on the application, it sees every popup window that is shown. The
// menu of a popup is the nearest object, up the parents of the popup's
// content, that can be dismissed; its owner is the nearest item above the
// menu that is in a window.
class ZnPopupGuard : public QObject
{
    Q_OBJECT

public:
    explicit ZnPopupGuard(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guard(QQuickWindow* popup);
};
