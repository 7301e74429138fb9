import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.2
import QtGraphicalEffects 1.0
import "qrc:/TBase/QvConfigure.js" as TC

// Channel swatch of the HSL controls. While hovered it publishes its channel
// word through the enclosing control's hoveredColor (by name: the control
// that places the button declares it).
ToolButton {
    id: _top

    property string selectedColor: ""
    property bool hasDefaultSettings: true

    Layout.alignment: Qt.AlignCenter

    onHoveredChanged: hoveredColor = hovered ? selectedColor : "all"

    style: ButtonStyle {
        background: Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            color: "transparent"
            border.width: 0
            border.color: "transparent"
            radius: 0
        }

        label: Rectangle {
            id: labelRect
            objectName: "swatchLabel"
            color: "transparent"
            border.width: 0
            Layout.alignment: Qt.AlignCenter
            state: control.checked ? "selected" : "unselected"

            Image {
                id: imgIcon
                objectName: "swatch"
                source: control.iconSource
                anchors.centerIn: parent
                z: 1

                Item {
                    width: imgIcon.width
                    height: 7
                    anchors.top: imgIcon.bottom
                    anchors.topMargin: -1
                    anchors.horizontalCenter: imgIcon.horizontalCenter
                    clip: true

                    Rectangle {
                        id: changeIndicator
                        objectName: "changeIndicator"
                        width: imgIcon.width - 2
                        height: 5
                        anchors.top: parent.top
                        anchors.topMargin: 0
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: TC.colorSliderAccent
                        state: control.hasDefaultSettings ? "unchanged" : "changed"

                        RectangularGlow {
                            anchors.fill: parent
                            glowRadius: parent.height
                            spread: 0.2
                            color: TC.colorSliderAccent
                            cached: true
                        }

                        states: [
                            State { name: "unchanged"; PropertyChanges { target: changeIndicator; opacity: 0.0 } },
                            State { name: "changed"; PropertyChanges { target: changeIndicator; opacity: 1.0 } }
                        ]
                        transitions: Transition { NumberAnimation { properties: "opacity"; duration: 100 } }
                    }
                }
            }

            states: [
                State { name: "selected"; PropertyChanges { target: imgIcon; scale: 0.9; opacity: 1.0 } },
                State { name: "unselected"; PropertyChanges { target: imgIcon; scale: 0.7; opacity: 0.6 } }
            ]
            transitions: Transition { NumberAnimation { properties: "scale,opacity"; duration: 35 } }
        }
    }
}
