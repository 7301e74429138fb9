import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Style of the popup and main menus. Every row is as high as the icon box, and
// items without an icon keep the box, so the texts line up. A menu in this
// style opens its sub-menus under the pointer (TMenuPointer) and stays inside
// its program window, scrolling with arrows when it is taller (TMenuFit).
MenuStyle {
    id: _style

    property size iconSize: Qt.size(24, 24)

    readonly property TMenuPointer __pointer: TMenuPointer { menuContent: _style.control }
    readonly property TMenuFit __fit: TMenuFit { menuContent: _style.control }

    // Taller menus scroll; the toolkit's own height limit stays where it is smaller.
    __maxPopupHeight: __fit.room > 0 ? Math.min(600, __fit.room - padding.top - padding.bottom) : 600

    frame: Rectangle { color: TC.colorPanel }

    itemDelegate.background: Rectangle {
        color: styleData.selected ? Qt.lighter(TC.colorPanel) : TC.colorPanel
    }
    itemDelegate.label: RowLayout {
        height: _style.iconSize.height
        Image {
            source: styleData.iconSource
            Layout.preferredWidth: _style.iconSize.width
            Layout.preferredHeight: _style.iconSize.height
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            text: _style.formatMnemonic(styleData.text, true)
            color: TC.colorText
        }
    }
    itemDelegate.shortcut: RowLayout {
        height: _style.iconSize.height
        Text { text: styleData.shortcut; color: TC.colorText }
    }
    scrollIndicator: Item {
        implicitHeight: 16
        Text {
            anchors.centerIn: parent
            text: styleData.scrollerDirection === Qt.UpArrow ? "\u25b2" : "\u25bc"
            color: TC.colorText
        }
    }
    itemDelegate.submenuIndicator: RowLayout {
        height: _style.iconSize.height
        Text { text: ">"; color: TC.colorText }
    }
}
