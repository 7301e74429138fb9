import QtQuick 2.5
import QtQuick.Controls 1.4
import TBase 1.0
import TControls 1.0

// The editors' add-node menu for the parent class `tnodeName`, live from the
// class registry: the preferred classes, a separator, then one sub-menu per
// category. Choosing an entry emits entryChosen with its class name; the
// editors' menus decide what that does. `modelIndex` is the tree row the
// menu belongs to (null: the root), `treeView` the view that adds.
Menu {
    id: menu

    property string tnodeName
    property var modelIndex: null
    property var treeView: null
    property bool styledSubMenus: true
    readonly property var preferredList: TNodeClassInfo.preferredClasses(tnodeName)
    readonly property var categoryList: TNodeClassInfo.categoryList(tnodeName)

    signal entryChosen(string className)
    // A category's class list was read (again).
    signal classListRead(string category, var classes)

    function label(className) {
        var text = TNodeClassInfo.text(className)
        return text !== "" ? text : className
    }

    function separatorAt() {
        for (var i = 0; i < items.length; ++i) {
            if (items[i] === separator)
                return i
        }
        return 0
    }

    style: TMenuStyle { iconSize: Qt.size(48, 48) }

    Component {
        id: subMenuStyle
        TMenuStyle { iconSize: Qt.size(48, 48) }
    }

    Instantiator {
        id: topNodeInstantiator
        model: menu.preferredList
        MenuItem {
            text: menu.label(modelData)
            iconSource: TNodeClassInfo.icon(modelData)
            onTriggered: menu.entryChosen(modelData)
        }
        onObjectAdded: menu.insertItem(index, object)
        onObjectRemoved: menu.removeItem(object)
    }

    MenuSeparator { id: separator }

    Instantiator {
        id: mainInstantiator
        model: menu.categoryList
        Menu {
            id: addTNodeSubMenu
            title: modelData
            style: menu.styledSubMenus ? subMenuStyle : null
            property var classes: TNodeClassInfo.categoryClasses(menu.tnodeName, title)
            onClassesChanged: menu.classListRead(title, classes)

            Instantiator {
                id: subInstantiator
                model: addTNodeSubMenu.classes
                MenuItem {
                    text: menu.label(modelData)
                    iconSource: TNodeClassInfo.icon(modelData)
                    onTriggered: menu.entryChosen(modelData)
                }
                onObjectAdded: addTNodeSubMenu.insertItem(index, object)
                onObjectRemoved: addTNodeSubMenu.removeItem(object)
            }
        }
        onObjectAdded: menu.insertItem(menu.separatorAt() + 1 + index, object)
        onObjectRemoved: menu.removeItem(object)
    }
}
