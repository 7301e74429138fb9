import QtQuick 2.5
import TControls 1.0

// Painting layer over the preview: reports left-button presses, drags and
// releases as points relative to its own size ((0, 0) top-left, (1, 1)
// bottom-right; a release outside gives values outside 0..1) and shows the
// red brush outline as the cursor, maskRadius x zoom screen pixels wide.
Item {
    id: _top
    anchors.fill: parent

    property int maskRadius: 1
    property real maskHardness: 1
    property real zoom: 1

    signal pressed(point location)
    signal positionChanged(point location)
    signal released(point location)

    function updateBrushCursor() {
        maCursorArea.setBrushCursor(maskRadius * zoom, maskHardness, "red")
    }

    onMaskRadiusChanged: if (ma.containsMouse) updateBrushCursor()
    onMaskHardnessChanged: if (ma.containsMouse) updateBrushCursor()

    MouseArea {
        id: ma
        objectName: "ma"
        anchors.fill: parent
        hoverEnabled: true

        function location(mouse) {
            return Qt.point(mouse.x / width, mouse.y / height)
        }

        onEntered: {
            cursorShape = Qt.CrossCursor
            _top.updateBrushCursor()
        }
        onExited: cursorShape = Qt.ArrowCursor
        onPressed: _top.pressed(location(mouse))
        onReleased: _top.released(location(mouse))
        onPositionChanged: {
            if (containsPress)
                _top.positionChanged(location(mouse))
        }
    }

    ZnCursorShapeArea {
        id: maCursorArea
        objectName: "maCursorArea"
        anchors.fill: parent
    }
}
