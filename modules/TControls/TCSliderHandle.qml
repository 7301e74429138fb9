import QtQuick 2.5
import "qrc:/TBase/QvConfigure.js" as TC

// Round knob of the parameter sliders (a SliderStyle handle: control is the
// slider), with a caption above it while the slider is pressed.
Item {
    id: _top

    property alias valueText: caption.text

    width: 21
    height: 21
    anchors.centerIn: parent
    anchors.verticalCenterOffset: height * 0.5 - (knob.height - 1) * 0.5

    Rectangle {
        id: knob
        width: 13
        height: 13
        radius: 6
        color: TC.colorSliderHandle
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Item {
        id: spacer
        width: 1
        height: 10
        anchors.bottom: knob.top
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        id: caption
        objectName: "valueCaption"
        color: TC.colorText
        anchors.bottom: spacer.top
        anchors.horizontalCenter: parent.horizontalCenter
        visible: control.pressed
    }
}
