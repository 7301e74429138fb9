import QtQuick 2.5
import QtQuick.Controls 1.4

// Mends how the toolkit's open menu follows the pointer, for a menu content
// (the popup's content item, the control of its menu style):
// - The content takes the entry under the pointer only from moves within
//   it, so a pointer that arrives in one move, or rests where the menu
//   opened, chose nothing and opened no sub-menu: the entry is taken on
//   arrival as well.
// - A press on a sub-menu entry schedules its delayed opening and the
//   release opens it at once; the late opening then closed it again: the
//   press cancels the delayed one.
Item {
    id: pointer

    property Item menuContent: null

    parent: menuContent

    // The list of entries and its pointer area, children of the content.
    readonly property Item entries: childWith(menuContent, function (c) { return typeof c.menuItemAt === "function" })
    readonly property Item area: childWith(entries, function (c) { return c.hoverEnabled !== undefined })

    function childWith(item, test) {
        var list = item ? item.children : []
        for (var i = 0; i < list.length; ++i) {
            if (test(list[i]))
                return list[i]
        }
        return null
    }

    property Connections arrival: Connections {
        target: pointer.area
        function onEntered() {
            pointer.entries.updateCurrentItem({"x": pointer.area.mouseX, "y": pointer.area.mouseY})
        }
        function onPressed() {
            var entry = pointer.entries.currentItem
            if (entry && entry.styleData.type === MenuItemType.Menu)
                entry.__closeSubMenu()
        }
    }
}
