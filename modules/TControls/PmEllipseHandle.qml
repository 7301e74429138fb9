import QtQuick 2.5

// An edge handle of the spot editor: a 16-pixel hit square on one end of the
// outline with an 8-pixel marker. A press picks the stretch along its side and
// falls through to the editor's drag area.
MouseArea {
    id: _handle

    property Item overlay: null
    property string side: ""
    readonly property real _unitX: overlay.kBorderSpace / (overlay.imScale * overlay.pXScale)
    readonly property real _unitY: overlay.kBorderSpace / (overlay.imScale * overlay.pYScale)

    objectName: side.toLowerCase() + "BorderRect"
    width: 2 * _unitX
    height: 2 * _unitY
    hoverEnabled: true

    onEntered: overlay.setCursor(side === "TOP" || side === "BOTTOM" ? "Qt.SizeVerCursor" : "Qt.SizeHorCursor")
    onPressed: {
        overlay.mouseLoc = side
        overlay.mouseMode = "SCALE"
        mouse.accepted = false
    }

    Rectangle {
        anchors.centerIn: parent
        width: _handle._unitX
        height: _handle._unitY
        color: "lightgray"
    }
}
