import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// Dark combo-box look; the drop-down list keeps the toolkit's.
ComboBoxStyle {
    background: Rectangle {
        id: backGroundRectangle
        border.width: 1
        border.color: "#222525"
        radius: 3
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#67696a" }
            GradientStop { position: 1; color: "#595b5c" }
        }
        Image {
            id: imageItem
            source: "qrc:/TControls/icons/arrow-up-down-s.png"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    label: Label {
        id: label
        text: control.currentText
        verticalAlignment: Text.AlignVCenter
        anchors.fill: parent
        anchors.leftMargin: 5
        color: control.enabled ? "#DADAD9" : "#6F6E6E"
        font.pointSize: fontSizeStd
    }
}
