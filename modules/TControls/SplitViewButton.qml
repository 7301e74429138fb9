import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1

// The tool-bar button of one view mode; icon, checked state and trigger come
// from the Action its user assigns.
Button {
    id: _top
    checkable: true
    Layout.alignment: Qt.AlignCenter

    style: ButtonStyle {
        background: Rectangle {
            objectName: "background"
            implicitWidth: 25
            implicitHeight: 25
            color: control.checked || control.pressed ? "#cc000000" : "#5a5e5f"
        }
        label: Rectangle {
            objectName: "label"
            color: "transparent"
            opacity: !control.enabled ? 0.2 : (control.hovered || control.checked ? 1.0 : 0.5)
            ColumnLayout {
                anchors.centerIn: parent
                Image {
                    id: imgIcon
                    source: control.iconSource
                }
            }
        }
    }
}
