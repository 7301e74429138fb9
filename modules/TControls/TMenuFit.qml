import QtQuick 2.5
import QtQuick.Window 2.2

// Keeps an open menu (the popup's content item, the control of its menu
// style) inside the program window it was opened from: the menu is at most
// as high as that window, it scrolls beyond, and a menu that would run past
// the window's bottom (or, opened from the window itself, its right edge) is
// moved up (or left) until it ends there.
Item {
    id: fit

    property Item menuContent: null
    // The popup's window, and the program window at the end of its chain
    // of parents (a sub-menu's parent is the menu it opened from).
    readonly property var popupWindow: Window.window
    readonly property var programWindow: {
        var w = popupWindow
        while (w && w.transientParent)
            w = w.transientParent
        return w !== popupWindow ? w : null
    }
    // The height the popup may take, frame included; 0 while not known.
    readonly property int room: programWindow ? programWindow.height : 0

    parent: menuContent

    function keepInside() {
        if (!programWindow || !popupWindow.visible)
            return
        var bottom = programWindow.y + programWindow.height
        if (popupWindow.y + popupWindow.height > bottom)
            popupWindow.y = Math.max(programWindow.y, bottom - popupWindow.height)
        // A sub-menu beside its menu is left where the toolkit put it.
        var right = programWindow.x + programWindow.width
        if (popupWindow.transientParent === programWindow && popupWindow.x + popupWindow.width > right)
            popupWindow.x = Math.max(programWindow.x, right - popupWindow.width)
    }

    Connections {
        target: fit.popupWindow
        function onVisibleChanged() { fit.keepInside() }
        function onXChanged() { fit.keepInside() }
        function onYChanged() { fit.keepInside() }
        function onWidthChanged() { fit.keepInside() }
        function onHeightChanged() { fit.keepInside() }
    }
}
