import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/TBase/QvConfigure.js" as TC

// Three-position switch (0, 1, 2): a click on a cell asks for its position.
Item {
    id: _top

    property string labelText: ""
    property int defaultValue: 0
    property int value: defaultValue
    property string leftText: "Low"
    property string middleText: "Med"
    property string rightText: "High"
    property int sliderWidth: 200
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

    // The position it stands at is no step: it would drop the redo steps.
    function choose(position) {
        if (position === value)
            return
        updateValue(position)
        undoPoint()
    }

    onValueChanged: {
        console.log("tritogglebutton onvaluechanged")
        knob.state = value === 0 ? "left" : (value === 1 ? "middle" : "right")
    }

    Text {
        id: label
        objectName: "label"
        text: _top.showSideLabel ? "" : _top.labelText
        visible: _top.labelText !== "" && !_top.showSideLabel
        height: visible ? implicitHeight : 0
        color: TC.colorText
        font.pointSize: fontSizeStd
        MouseArea { anchors.fill: parent; onClicked: _top.choose(_top.defaultValue) }
    }

    Row {
        id: row
        anchors.top: label.bottom
        anchors.topMargin: label.visible ? 10 : 0

        Text {
            id: sideLabel
            objectName: "sideLabel"
            text: _top.showSideLabel ? _top.labelText : ""
            visible: _top.labelText !== "" && _top.showSideLabel
            anchors.verticalCenter: background.verticalCenter
            color: TC.colorText
            font.pointSize: fontSizeStd
            MouseArea { anchors.fill: parent; onClicked: _top.choose(_top.defaultValue) }
        }
        Item { width: sideLabel.visible ? 10 : 0; height: 1 }

        Rectangle {
            id: background
            objectName: "track"
            color: "#4F5151"
            width: _top.sliderWidth
            height: _top.sliderHeight
            radius: _top.sliderRadius

            Rectangle {
                id: knob
                objectName: "knob"
                color: TC.colorSliderAccent
                height: background.height
                width: background.width / 3
                radius: _top.sliderRadius
                state: _top.value === 0 ? "left" : (_top.value === 1 ? "middle" : "right")

                states: [
                    State { name: "left"; PropertyChanges { target: knob; x: 0 } },
                    State { name: "middle"; PropertyChanges { target: knob; x: background.width - 2 * knob.width } },
                    State { name: "right"; PropertyChanges { target: knob; x: background.width - knob.width } }
                ]
                transitions: Transition {
                    NumberAnimation { properties: "x"; duration: 70; easing.type: Easing.InOutQuad }
                }
            }

            RowLayout {
                anchors.fill: parent
                Repeater {
                    model: [_top.leftText, _top.middleText, _top.rightText]
                    Item {
                        objectName: "cell" + index
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            font.bold: true
                            color: TC.colorText
                            font.pointSize: fontSizeStd
                        }
                        MouseArea { anchors.fill: parent; onClicked: _top.choose(index) }
                    }
                }
            }
        }
    }
}
