import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The grey (or blue) buttons of the welcome screen.
ButtonStyle {
    property bool isBlue: false

    readonly property bool _dark: control.pressed || control.checked

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        border.width: 1
        radius: 2
        border.color: _dark ? "#cc000000" : (isBlue ? "#0374bd" : "#c7c7c7")
        gradient: Gradient {
            GradientStop { position: 0; color: _dark ? "#1C1D1D" : (isBlue ? "#0f9dfa" : "#e0e0e0") }
            GradientStop { position: 1; color: _dark ? "#1C1D1D" : (isBlue ? "#018fec" : "#d2d2d2") }
        }
    }

    label: Item {
        implicitWidth: labelRow.implicitWidth + 26
        implicitHeight: 27
        Row {
            id: labelRow
            anchors.centerIn: parent
            spacing: 4
            Text {
                text: control.text
                font.pointSize: fontSizeStd
                font.bold: isBlue
                elide: Text.ElideRight
                color: _dark ? "#d3d3d3" : (isBlue ? "#ffffff" : "#000000")
            }
        }
    }
}
