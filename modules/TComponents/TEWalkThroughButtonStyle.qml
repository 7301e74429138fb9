import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The buttons of the tour's call-outs (and the welcome screen's "Close").
ButtonStyle {
    property bool isBlue: false

    readonly property bool _dark: control.pressed || control.checked

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        border.width: 1
        radius: 2
        border.color: _dark ? "#cc000000" : (isBlue ? "#0374bd" : "#ababab")
        gradient: Gradient {
            GradientStop { position: 0; color: _dark ? "#1C1D1D" : (isBlue ? "#0f9dfa" : "#cacaca") }
            GradientStop { position: 1; color: _dark ? "#1C1D1D" : (isBlue ? "#018fec" : "#bcbcbc") }
        }
    }

    label: Item {
        implicitWidth: labelText.implicitWidth + 26
        implicitHeight: 23
        Text {
            id: labelText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            text: control.text
            font.bold: true
            font.pointSize: fontSizeStd * 0.9
            elide: Text.ElideRight
            color: _dark ? "#d3d3d3" : (isBlue ? "#ffffff" : "#000000")
        }
    }
}
