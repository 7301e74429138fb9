import QtQuick 2.5

// A corner button of a preset cell's name bar: half opaque until hovered,
// centred on the bar, 8 from the edge it is anchored to.
Image {
    id: _icon

    signal clicked()

    anchors.verticalCenter: bottomBlackRectangle.verticalCenter
    anchors.rightMargin: 8
    opacity: 0.5
    z: 2

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: _icon.opacity = 1
        onExited: _icon.opacity = 0.5
        onClicked: _icon.clicked()
    }
}
