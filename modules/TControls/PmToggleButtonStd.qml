import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Two-position switch (0 left, 1 right). It asks for the other position by
// updateValue and moves its knob only when the owner's value comes back.
Item {
    id: toggleswitch

    property string labelText: ""
    property int value: 0
    property int defaultValue: 0
    property string leftText: ""
    property string rightText: ""
    property int sliderWidth: 75
    property int sliderHeight: 36
    property int sliderRadius: 2
    property bool showSideLabel: false

    signal updateValue(int value)
    signal undoPoint()

    width: parent ? parent.width - 44 : sliderWidth
    height: sliderHeight + 24
    Layout.preferredWidth: width
    Layout.preferredHeight: height
    Layout.alignment: Qt.AlignHCenter

    // A reset at the default is no step: it would drop the redo steps.
    function resetToDefault() {
        if (value === defaultValue)
            return
        updateValue(defaultValue)
        undoPoint()
    }

    QtObject {
        id: _p
        function toggle() {
            toggleswitch.updateValue(toggleswitch.value === 1 ? 0 : 1)
            toggleswitch.undoPoint()
        }
        function releaseSwitch() {
            var end = background.width - knob.width
            if (knob.x === 0 && knob.state === "left")
                return
            if (knob.x === end && knob.state === "right")
                return
            toggle()
        }
    }

    Text {
        id: label
        objectName: "label"
        text: toggleswitch.showSideLabel ? "" : toggleswitch.labelText
        visible: toggleswitch.labelText !== "" && !toggleswitch.showSideLabel
        height: visible ? implicitHeight : 0
        color: TC.colorText
        font.pointSize: fontSizeStd
        MouseArea { anchors.fill: parent; onClicked: toggleswitch.resetToDefault() }
    }

    Row {
        id: row
        anchors.top: label.bottom
        anchors.topMargin: label.visible ? 10 : 0

        Text {
            id: sideLabel
            objectName: "sideLabel"
            text: toggleswitch.showSideLabel ? toggleswitch.labelText : ""
            visible: toggleswitch.labelText !== "" && toggleswitch.showSideLabel
            anchors.verticalCenter: background.verticalCenter
            color: TC.colorText
            font.pointSize: fontSizeStd
            MouseArea { anchors.fill: parent; onClicked: toggleswitch.resetToDefault() }
        }
        Item { width: sideLabel.visible ? 10 : 0; height: 1 }

        Rectangle {
            id: background
            objectName: "track"
            color: "#4F5151"
            width: toggleswitch.sliderWidth
            height: toggleswitch.sliderHeight
            radius: toggleswitch.sliderRadius

            Rectangle {
                id: knob
                objectName: "knob"
                color: TC.colorSliderAccent
                height: background.height
                width: background.width * 0.5
                radius: toggleswitch.sliderRadius
                state: toggleswitch.value === 1 ? "right" : "left"

                states: [
                    State { name: "left"; PropertyChanges { target: knob; x: 0 } },
                    State { name: "right"; PropertyChanges { target: knob; x: background.width - knob.width } }
                ]
                transitions: Transition {
                    NumberAnimation { properties: "x"; duration: 70; easing.type: Easing.InOutQuad }
                }
            }

            Text {
                id: leftSliderText
                text: toggleswitch.leftText
                font.bold: true
                color: TC.colorText
                font.pointSize: fontSizeStd
                anchors.verticalCenter: parent.verticalCenter
                x: (background.width * 0.5 - width) * 0.5
            }
            Text {
                id: rightSliderText
                text: toggleswitch.rightText
                font.bold: true
                color: TC.colorText
                font.pointSize: fontSizeStd
                anchors.verticalCenter: parent.verticalCenter
                x: background.width - width - (background.width * 0.5 - width) * 0.5
            }

            MouseArea {
                objectName: "trackMouse"
                anchors.fill: parent
                drag.target: knob
                drag.axis: Drag.XAxis
                drag.minimumX: 0
                drag.maximumX: background.width - knob.width
                onClicked: _p.toggle()
                onReleased: _p.releaseSwitch()
            }
        }
    }
}
