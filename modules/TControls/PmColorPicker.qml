import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtQuick.Dialogs 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Colour parameter: a label and a swatch button opening the colour dialog.
// Browsing in the dialog previews live, OK commits, Cancel brings back the
// colour from before; the dialog's own set-up on opening reports nothing.
Item {
    id: top

    property alias value: colorIndicator.color
    property string defaultValue: "#000000"
    property alias text: label.text

    signal updateValue(var value)
    signal undoPoint()

    state: "enabled"

    Layout.preferredWidth: parent ? parent.width - 44 : 0
    Layout.preferredHeight: 40
    Layout.alignment: Qt.AlignHCenter
    Behavior on Layout.preferredHeight { NumberAnimation { duration: 120 } }

    function openDialog() {
        colorDialog.opening = true
        colorDialog.previousValue = top.value
        colorDialog.color = colorIndicator.color
        colorDialog.opening = false
        colorDialog.open()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            id: label
            objectName: "label"
            visible: text !== ""
            // A longer label widens its column rather than running under the swatch.
            Layout.preferredWidth: Math.max(100, implicitWidth)
            color: TC.colorText
            font.pointSize: fontSizeStd

            MouseArea {
                anchors.fill: parent
                // A reset at the default is no step: it would drop the redo steps.
                onClicked: {
                    if (Qt.colorEqual(top.value, top.defaultValue))
                        return
                    top.updateValue(top.defaultValue)
                    top.undoPoint()
                }
            }
        }

        Rectangle {
            id: clr
            objectName: "swatchButton"
            border.width: 1
            border.color: "#222525"
            radius: 2
            antialiasing: true
            Layout.fillWidth: true
            Layout.preferredHeight: 29
            Layout.leftMargin: label.visible ? 7 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: "#5a5e5f" }
                GradientStop { position: 1; color: "#4c5051" }
            }

            Image {
                id: upDownArrow
                source: "qrc:/TControls/icons/arrow-up-down-s.png"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 8
            }

            Rectangle {
                id: colorIndicator
                objectName: "swatch"
                height: 17
                border.width: 1
                border.color: "#aa000000"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 24
                opacity: 0.8
            }

            MouseArea {
                anchors.fill: parent
                onClicked: top.openDialog()
            }
        }
    }

    ColorDialog {
        id: colorDialog
        objectName: "colorDialog"
        title: "Please choose a color"
        property color previousValue: "#000000"
        property bool opening: false

        onCurrentColorChanged: {
            if (!opening)
                top.updateValue(currentColor)
        }
        // OK on the colour from before is no step: it would drop the redo steps.
        onAccepted: {
            top.updateValue(color)
            if (!Qt.colorEqual(color, previousValue))
                top.undoPoint()
        }
        onRejected: top.updateValue(previousValue)
    }

    states: [
        State { name: "enabled"; PropertyChanges { target: top; opacity: 1; Layout.preferredHeight: 40; visible: true } },
        State { name: "disabled"; PropertyChanges { target: top; opacity: 0; Layout.preferredHeight: 0; visible: false } }
    ]
    transitions: Transition {
        NumberAnimation { property: "opacity"; duration: 120 }
        PropertyAnimation { property: "visible"; duration: top.state === "enabled" ? 0 : 120 }
    }
}
