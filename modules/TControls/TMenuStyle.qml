import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "qrc:/TBase/QvConfigure.js" as TC

// Style of the popup and main menus. Every row is as high as the icon box, and
// items without an icon keep the box, so the texts line up.
MenuStyle {
    id: _style

    property size iconSize: Qt.size(24, 24)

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
    itemDelegate.submenuIndicator: RowLayout {
        height: _style.iconSize.height
        Text { text: ">"; color: TC.colorText }
    }
}
