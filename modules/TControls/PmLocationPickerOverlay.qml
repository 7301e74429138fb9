import QtQuick 2.5

// Transparent input layer over the preview: presses, drags and releases as
// points relative to its own size ((0, 0) top-left, (1, 1) bottom-right).
// The module also serves it as PmSelectionOverlay and PmSelectionTNOverlay.
Item {
    id: _top
    anchors.fill: parent

    signal pressed(point location)
    signal released(point location)
    signal positionChanged(point location)

    MouseArea {
        id: ma
        anchors.fill: parent
        hoverEnabled: true

        function location(mouse) {
            return Qt.point(mouse.x / width, mouse.y / height)
        }

        onEntered: cursorShape = Qt.CrossCursor
        onExited: cursorShape = Qt.ArrowCursor
        onPressed: _top.pressed(location(mouse))
        onReleased: _top.released(location(mouse))
        onPositionChanged: {
            if (containsPress)
                _top.positionChanged(location(mouse))
        }
    }
}
