import QtQuick 2.5

// The node previews' drag overlay: a fixed green mark a third of the size in
// the middle, and a left-button drag that proposes origin moved by the
// pointer's travel in fractions of the overlay (x to the right, y upwards).
// origin is read when the drag starts; the area writes nothing itself.
Item {
    id: _top

    property point origin: Qt.point(0, 0)

    signal dragged(point location)

    anchors.fill: parent

    Rectangle {
        objectName: "marker"
        anchors.centerIn: parent
        width: parent.width / 3
        height: parent.height / 3
        color: "transparent"
        border.width: 1
        border.color: "green"
    }

    MouseArea {
        id: _drag
        objectName: "drawMA"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton

        property bool started: false
        property real sx: 0
        property real sy: 0

        onPressed: {
            started = true
            sx = _top.origin.x - mouse.x / width
            sy = _top.origin.y + mouse.y / height
        }
        onPositionChanged: if (started) _top.dragged(Qt.point(sx + mouse.x / width, sy - mouse.y / height))
        onReleased: if (started) started = false
    }
}
