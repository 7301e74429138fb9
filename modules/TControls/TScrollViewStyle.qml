import QtQuick 2.3
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1

// Slim scroll bars without arrow buttons.
ScrollViewStyle {
    scrollBarBackground: Rectangle {
        implicitWidth: 12
        color: "#202020"
    }
    handle: Item {
        implicitWidth: 12
        implicitHeight: 26
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 6
            color: styleData.hovered ? "#828282" : "#525252"
        }
    }
    incrementControl: Item {}
    decrementControl: Item {}
}
