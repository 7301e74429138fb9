import QtQuick 2.5

// A rotation zone of the spot editor: an invisible 64-pixel square beyond an
// edge handle. Hovering shows the rotate cursor of its handle's direction; a
// press picks the turn and falls through to the editor's drag area.
MouseArea {
    property Item overlay: null
    property string side: ""
    // Degrees of the handle at no rotation: 90 top, 180 left, 270 bottom, 360 right.
    property real direction: 0

    objectName: side.toLowerCase() + "RotateRect"
    width: 64 / (overlay.imScale * overlay.pXScale)
    height: 64 / (overlay.imScale * overlay.pYScale)
    hoverEnabled: true

    onEntered: overlay.setCursorForRotation(overlay.handleDirection(direction))
    onExited: overlay.setCursor("Qt.ArrowCursor")
    onPressed: {
        overlay.mouseLoc = side
        overlay.mouseMode = "ROTATE"
        mouse.accepted = false
    }
}
